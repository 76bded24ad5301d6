/*
 * Turns a change of value into a roll of the text, and a change of text into pops of single
 * digits. setStringAction() stores the target and runs a sequence: the roll, a strong pop of every
 * place, a pause, then the resting text. setString() compares the old text with the new and pops
 * what differs, held back by a cool-down for each place. Both kinds of pop end in OnEffect(),
 * which adds a copy that removes itself.
 */
#include "GameLib/Game/Widget/Nodes/LabelAtlasAction.h"

#include "Engine/Action/Actions.h"
#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr char kMinusGlyph = '=';
constexpr char kPlusGlyph = '>';
constexpr utility::AmountSigns kGlyphSigns{.minus = "=", .round = "<0", .tenThousand = ":", .hundredMillion = ";"};

constexpr float kRollTime = 2;
constexpr float kPauseAfterRoll = 1;

/// A value that grows with each place that a character stands from one end of the text.
struct PerPlace {
    float base;
    float step;

    float at(float places) const { return base + step * places; }
};
constexpr PerPlace kCoolDown{0.15F, 0.02F};
constexpr PerPlace kPopTime{0.3F, 0.1F};
constexpr PerPlace kPopScale{2.5F, 0.05F};
constexpr float kPopOpacity = 150;
constexpr float kPopOpacityPerStrength = 100;

/// A frame that took more than a second was a stall, and counts as an ordinary one.
float steadyFrameTime() {
    constexpr float kOrdinaryFrame = 0.018F;
    const float time = engine::Director::instance().frameTime();
    return time > 1 ? kOrdinaryFrame : time;
}

} // namespace

LabelAtlasAction* LabelAtlasAction::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                           int itemHeight, int firstCharacter) {
    auto* label = engine::make<LabelAtlasAction>();
    return label->initWithCharacterMap(text, charMapFile, itemWidth, itemHeight, firstCharacter) ? label : nullptr;
}

std::string LabelAtlasAction::getShortGoldValue(int value) {
    return utility::getShortGoldValue(value, kGlyphSigns);
}

void LabelAtlasAction::setString(const std::string& text) {
    // Taken before the base class gets the new text, since the two are compared place by place
    // afterwards.
    const std::string previous = string();
    std::string shown = text;
    std::ranges::replace(shown, '-', kMinusGlyph);
    std::ranges::replace(shown, '+', kPlusGlyph);
    AtlasLabel::setString(shown);
    if (m_animated) popChangedDigits(previous);
}

void LabelAtlasAction::popChangedDigits(const std::string& previous) {
    const std::string& shown = string();
    // Places count from the left, so going from "9" to "10" changes both: '9' against '1', and a
    // place that was not there before. Places past the cool-down array never pop.
    for (std::size_t i = shown.size(); i-- > 0;) {
        if (shown[i] < '0' || shown[i] > '9' || !VERIFY(i < m_coolDowns.size())) continue;
        // Time passes here only when a text is set, and for unchanged digits too.
        m_coolDowns[i] -= steadyFrameTime();
        const bool changed = i >= previous.size() || previous[i] != shown[i];
        if (changed && m_coolDowns[i] <= 0) {
            m_coolDowns[i] = kCoolDown.at(static_cast<float>(i));
            pop(i, 0);
        }
    }
}

void LabelAtlasAction::setStringAction(int value) {
    // A new label holds 0, so a first call with 0 leaves its text as it was.
    if (value == m_value) return;
    // The target is stored before the roll ends, so a call during a roll starts from the old
    // target, not from the number in sight.
    const int previous = std::exchange(m_value, value);
    if (!m_animated || (parent() && !parent()->isShown())) {
        InShortTxt();
        return;
    }

    // An unfinished roll would go on writing its own numbers, and its last step would cut the new
    // one short.
    stopAllActions();
    m_coolDowns.fill(0);
    runAction(act::sequence({
        MoveExTxtTime::create(kRollTime, static_cast<float>(previous), static_cast<float>(value)),
        act::call([this] { EndAction(); }),
        act::delay(kPauseAfterRoll),
        act::call([this] { InShortTxt(); }),
    }));
}

void LabelAtlasAction::InShortTxt() {
    // Goes straight to the base class, since the override would pop the digits that differ.
    AtlasLabel::setString(m_shortForm ? getShortGoldValue(m_value) : utility::toString(m_value));
}

void LabelAtlasAction::EndAction() {
    for (std::size_t i = string().size(); i-- > 0;)
        pop(i, 1);
}

void LabelAtlasAction::pop(std::size_t index, float strength) {
    // With '0' as the first character, '7' is cell 7.
    const int glyph = engine::truncateTo(static_cast<double>(string()[index]) - firstCharacter());
    OnEffect(static_cast<int>(index), glyph, static_cast<int>(string().size()), strength);
}

void LabelAtlasAction::OnEffect(int index, int glyph, int length, float strength) {
    const engine::Size cell{static_cast<float>(itemWidth()), static_cast<float>(itemHeight())};
    const engine::Point middle{std::trunc(cell.width / 2), std::trunc(cell.height / 2)};
    // In a text of five the first character gets 5 and the last gets 1, so leading digits grow
    // larger, fade longer and lie on top. At strength 1 the first takes 0.3 + 5 * 0.1 = 0.8
    // seconds and reaches a scale of 2.5 + 5 * 0.05 + 0.5 = 3.25.
    const float placesFromEnd = static_cast<float>(length) - static_cast<float>(index);

    auto* copy = engine::Sprite::createWithTexture(texture(), {{cell.width * static_cast<float>(glyph), 0}, cell});
    copy->setPosition(middle + engine::Point{cell.width * static_cast<float>(index), 0});
    copy->setOpacity(engine::truncateTo<std::uint8_t>(kPopOpacity + kPopOpacityPerStrength * strength));
    addChild(copy, engine::truncateTo(placesFromEnd));

    const float time = kPopTime.at(placesFromEnd);
    copy->runAction(act::scaleTo(time, kPopScale.at(placesFromEnd) + strength / 2));
    copy->runAction(act::sequence({act::fadeOut(time), act::removeSelf()}));
}
