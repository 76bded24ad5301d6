// Rolls the number that a label, a text widget or an atlas label shows from one value to another.
#pragma once

#include "Engine/Action/Action.h"

#include <functional>

class MoveExTxtTime : public engine::Action {
public:
    enum class Type {
        Integer,           ///< "125"
        MinutesAndSeconds, ///< "2:5"
        OneDecimal,        ///< "125.7"
    };

    /// The sign of the duration does not count.
    static MoveExTxtTime* create(float duration, float from, float to);
    /// A countdown to 0.
    static MoveExTxtTime* create(float seconds);
    MoveExTxtTime(float duration, float from, float to);

    void setStrType(Type type) { m_type = type; }

    /// The copy shows whole numbers.
    MoveExTxtTime* clone() const override;
    void update(float progress) override;

protected:
    float valueAt(float progress) const;

private:
    float m_from;
    float m_to;
    Type m_type = Type::Integer;
};

/// Also calls back, at most once, in a frame whose value lies within 0.01 of the trigger value.
class MoveExTxtTimeCallBack : public MoveExTxtTime {
public:
    static MoveExTxtTimeCallBack* create(float duration, float from, float to, std::function<void()> callback,
                                         float triggerValue);
    using MoveExTxtTime::MoveExTxtTime;

    void setCallBack(std::function<void()> callback, float triggerValue);

    void update(float progress) override;

private:
    float m_triggerValue = 0;
    std::function<void()> m_callback; ///< Empty once it has been called.
};
