/*
 * Turns invitation and gift events into calls on the social service, the user model and the
 * collection service. Plain invitations and gifts to friends who do not play share `invite`, and
 * differ only in the gift type they pass.
 */
#include "game/social/command/GiftCommands.h"

#include "game/event/Keys.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::social {

namespace {

// Characters of the sender's name.
constexpr unsigned NAME_IN_TITLE = 10;
constexpr unsigned NAME_IN_MESSAGE = 13;

void invite(ISocialService& social, const Event& event, const std::string& giftType) {
    social.inviteFriendsToJoinApp(event[key::selectedFbUserIds], TextModel::FacebookInvitationTitle,
                                  TextModel::FacebookInvitationMsg, giftType);
}

} // namespace

void InviteFriendsCommand::execute(const Event& event) {
    invite(*social, event, "");
}

void SendFreeGiftCommand::execute(const Event& event) {
    // The flag holds for the whole event, so one event cannot mix friends who play with friends
    // who do not.
    if (!event.get(key::isFriendsPlaying)) return invite(*social, event, event[key::giftType]);

    social->sendFreeGift(event[key::selectedFbUserIds],
                         TextModel::FacebookSouvenirTitle(user->shortName(NAME_IN_TITLE)),
                         TextModel::FacebookSouvenirMsg(user->shortName(NAME_IN_MESSAGE)), event[key::giftType]);
}

void CollectFreeGiftCommand::execute(const Event& event) {
    // The model takes the gift before the post goes out, and no reply is looked at here.
    user->collectFreeGift(event[key::giftId]);
    collection->postData(event[key::giftId], event.get(key::sendBack));
    social->removeFbRequest(event.get(key::fbRequestId));
}

} // namespace vevizir::social
