/*
 * Sends one input through two readers of HTML. The first three bytes give a text field its width,
 * lines and style; the rest goes as it stands to the page reader and then to that field, which is
 * shown on the stage. Each seed carries its three bytes before the markup.
 */
#include "device/WebPage.h"
#include "engine/display/TextField.h"
#include "fuzz/targets/StageTarget.h"

#include <bitset>

namespace vevizir::fuzz {
namespace {

constexpr std::size_t SHAPE_BYTES = 3;

// The bytes are its width in steps of four pixels, its lines, and the switches of its style.
std::shared_ptr<TextField> fieldShaped(std::string_view shape) {
    // In the seed that begins "21q", 'q' is 0x71, so switches 0, 4, 5 and 6 are on: Lato at 14,
    // left, outlined, with gradient and shadow, not editable.
    const std::bitset<8> switches(shape[2]);
    TextStyle style{.family = switches[0] ? "Lato" : "League Spartan",
                    .bold = switches[1],
                    .size = switches[2] ? 48.0 : 14.0,
                    .align = switches[3] ? TextAlign::centre : TextAlign::left,
                    .outlineWidth = switches[4] ? 3.0 : 0.0};
    if (switches[5]) style.gradient = Colour::rgb(0xFFAA00);
    if (switches[6]) style.shadow = TextShadow{1, 2, 3};

    // Unsigned, so that bytes above 127 give no negative size: '2' is 50 and gives 200 pixels, '1'
    // is 49 and gives 1 line.
    const auto field = std::make_shared<TextField>(style, static_cast<std::uint8_t>(shape[0]) * 4,
                                                   static_cast<std::uint8_t>(shape[1]) % 8);
    field->setEditable(switches[7]);
    return field;
}

class HtmlTarget final : public StageTarget {
public:
    std::vector<std::string> seeds() override {
        return {
            "21qYou won <font color='#FFCC00' size=\"30\"><b>1,250</b></font> coins!",
            "P0.Café &amp; cr&#232;me&nbsp;&#x263A;<br/>東京\r\n&lt;3 & more",
            "A3a<title>T</title><script>1<2</script><h1>Offers</h1><p>Play <a href=\"market://d?a=1&amp;b\">it</a>"};
    }

    void run(const std::string& input) override {
        if (input.size() < SHAPE_BYTES) return;
        const std::string html = input.substr(SHAPE_BYTES);
        device::readPage(html);
        const auto field = fieldShaped(input);
        field->setHtmlText(html);
        show(field);
    }
};

} // namespace

std::unique_ptr<Target> htmlTarget() {
    return std::make_unique<HtmlTarget>();
}

} // namespace vevizir::fuzz
