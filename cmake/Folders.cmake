# The folders of src/, from the bottom up, each with the folders it builds on. A folder may include from those and from
# whatever they build on, and from nothing else. The build and CheckFolderOrder.cmake both read this table.

folder(engine/core)
folder(engine/json       ON engine/core)
folder(engine/net        ON engine/core)
folder(engine/storage    ON engine/core)
folder(engine/audio      ON engine/core)
folder(engine/display    ON engine/audio engine/net)
folder(engine/tween      ON engine/display)
folder(engine/package    ON engine/display engine/json)
folder(engine/ui         ON engine/tween)
folder(engine/framework  ON engine/ui)

folder(device            ON engine/ui engine/json engine/storage)

folder(game/event        ON engine/core)
folder(game/model        ON game/event engine/framework engine/json)
folder(game/service      ON game/model device engine/package)
folder(game/kit          ON game/service)
folder(game/lobby        ON game/kit)
folder(game/outcome      ON game/kit)
folder(game/bonusgame    ON game/kit)
folder(game/shop         ON game/kit)
folder(game/popup        ON game/kit)
folder(game/social       ON game/kit)
folder(game/slot         ON game/outcome game/bonusgame)
folder(game/shell        ON game/slot game/lobby game/shop game/popup game/social)

folder(options)
folder(server            ON options)
folder(app               ON game/shell server options)
