#include "device/WebView.h"

#include "device/StandIn.h"
#include "device/WebPage.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/HttpLoader.h"

#include <algorithm>

namespace vevizir::device {
namespace {

constexpr std::size_t LARGEST_PAGE = 256 << 10;
// The view does not scroll: a longer page is cut here, and what remains shrinks to fit.
constexpr std::size_t MOST_BLOCKS = 10;

const char* clipFor(PageBlock::Kind kind) {
    switch (kind) {
    case PageBlock::Kind::heading: return "WebViewHeading";
    case PageBlock::Kind::link: return "WebViewLink";
    default: return "WebViewParagraph";
    }
}

// A page's lines on a panel. Each link is a button named linkBtn.
class LocalWebView final : public IWebView {
public:
    LocalWebView() { show(); }
    ~LocalWebView() override { detach(); }

    void attach() override { Stage::current().deviceLayer->addChild(_panel); }
    void detach() override { _panel->removeFromParent(); }

    void setRectangle(const Rect& rectangle) override {
        _panel->moveTo(rectangle.x, rectangle.y);
        _panel->setWidth(rectangle.width);
        _panel->setHeight(rectangle.height);
    }

    void load(const std::string& address) override {
        recordCall("webView load {}", url::withoutSecrets(address));
        if (url::isWeb(address)) {
            _loader.load({address}, {.onComplete =
                                         [this, address](const std::string& html) {
                                             arrive({address, readPage(html)});
                                         },
                                     .onFailure = [this](const std::string&) { announce(WebViewEvent::LOAD_ERROR); }});
        } else {
            // Such an address is a message to whoever listens, and the page stays as it is.
            _loader.cancel();
            after(0ms, [this, address] { arrive({address, current().blocks}); });
        }
    }

    void historyBack() override {
        if (_history.size() < 2) return;
        _history.pop_back();
        show();
        after(0ms, [this] { announce(WebViewEvent::LOCATION_CHANGE); });
    }

    std::string location() const override { return current().address; }

    void dispose() override {
        recordCall("webView dispose");
        detach();
        silence();
    }

private:
    struct Page {
        std::string address;
        std::vector<PageBlock> blocks;
    };

    Page current() const { return _history.empty() ? Page() : _history.back(); }

    void arrive(Page page) {
        page.blocks.resize(std::min(page.blocks.size(), MOST_BLOCKS));
        _history.push_back(std::move(page));
        show();
        announce(WebViewEvent::LOCATION_CHANGE);
    }

    void announce(const EventType& type) { raise(type, {key::location = location()}); }

    void show() {
        _panel->field("addressTxt").setText(url::withoutSecrets(location()));
        Clip& content = _panel->part("contentMc");
        content.removeAllChildren();

        const auto column = content.add<Sprite>();
        for (const PageBlock& block : current().blocks) addLine(*column, block);
        if (column->numChildren() == 0) return;

        const Rect room = content.localBounds();
        column->setScale(std::min(1.0, room.height / column->height()));
        column->moveTo((room.width - column->width()) / 2, (room.height - column->height()) / 2);
    }

    void addLine(Sprite& column, const PageBlock& block) {
        const double top = column.height();
        const auto line = column.add<Clip>(clipFor(block.kind));
        line->y = top;
        line->field("lineTxt").setHtmlText(block.text);
        if (block.kind != PageBlock::Kind::link) return;

        Clip& button = line->part("linkBtn");
        button.handCursor = true;
        listen(button, PointerEvent::CLICK, [this, target = block.target] { load(url::resolve(location(), target)); });
    }

    std::shared_ptr<Clip> _panel = std::make_shared<Clip>("WebViewPage");
    HttpLoader _loader{*this, LARGEST_PAGE};
    std::vector<Page> _history;
};

} // namespace

std::shared_ptr<IWebView> LocalBrowser::createWebView() {
    return std::make_shared<LocalWebView>();
}

void LocalBrowser::openOutside(const std::string& address) {
    recordCall("browser openOutside {}", address);
    const Prompt prompt{.title = "Outside the game",
                        .heading = "A phone would now open this address",
                        .body = address,
                        .note = "This is a local simulation. No other program is started, and nothing is installed.",
                        .okLabel = "OK",
                        .cancellable = false};
    _prompter->ask(*this, std::nullopt, prompt, [](Outcome) {});
}

} // namespace vevizir::device
