// An atlas label whose number rolls to a new value, while each digit that changes pops out as a fading copy.
// Behind "9" its character map holds, at ":" to ">": ten thousand, hundred million, a point, minus and plus.
#pragma once

#include "Engine/Nodes/AtlasLabel.h"

#include <array>

class LabelAtlasAction : public engine::AtlasLabel {
public:
    /// Null when the file does not load.
    static LabelAtlasAction* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, int firstCharacter);

    /// From 10000 on, four digits and a unit, in the codes of the character map.
    static std::string getShortGoldValue(int value);

    void setString(const std::string& text) override;
    /// Rolls from the value set last; at once when the label is not animated or lies in something hidden.
    void setStringAction(int value);

    void setIsAction(bool animated) { m_animated = animated; }
    void setIsInShaortTxt(bool shortForm) { m_shortForm = shortForm; }

    /// Shows the value without effects, in the short form if that is on.
    void InShortTxt();
    /// Pops every character, strongly.
    void EndAction();
    /// Pops cell `glyph` of the character map at place `index` of a text of `length` characters.
    void OnEffect(int index, int glyph, int length, float strength);

private:
    void popChangedDigits(const std::string& previous);
    void pop(std::size_t index, float strength);

    std::array<float, 20> m_coolDowns{}; ///< For each place, the time until its digit may pop again.
    int m_value = 0;
    bool m_animated = true;
    bool m_shortForm = false;
};
