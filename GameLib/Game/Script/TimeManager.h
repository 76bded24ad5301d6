// Timers that call a member function after a delay, once or repeatedly. Their clock runs only while frames do.
//
//     TimeManager::Instance()->addCerterTimeCB(&Table::onTurnOver, this, 15.0F, false);
#pragma once

#include "GameLib/Game/Yub/YubSingleton.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

/// The base of every object that timers call. Its timers end with it.
class TimeNode {
public:
    TimeNode() = default;
    TimeNode(const TimeNode&) = delete;
    TimeNode& operator=(const TimeNode&) = delete;
    ~TimeNode();

    void useTimeNode() { m_used = true; }

private:
    bool m_used = false;
};

/// One armed timer. It belongs to the manager and is gone once it has been cancelled or has fired for the last time.
class Time_CBInfoBase {
public:
    virtual ~Time_CBInfoBase() = default;

    /// Calls the target, and tells whether the timer stays armed.
    virtual bool callFun() = 0;

    int id = 0;
    double fireTime = 0;
    double interval = 0;
    TimeNode* target = nullptr;
    bool repeat = false;
    std::any method; ///< The member function in its own type, by which the timer can be found again.
};

class Time_CBInfo final : public Time_CBInfoBase {
public:
    explicit Time_CBInfo(std::function<void()> function) : m_function(std::move(function)) {}
    bool callFun() override;

private:
    std::function<void()> m_function;
};

class Time_CBInfoInt final : public Time_CBInfoBase {
public:
    Time_CBInfoInt(std::function<void(int)> function, int value) : m_function(std::move(function)), m_value(value) {}
    bool callFun() override;

private:
    std::function<void(int)> m_function;
    int m_value;
};

/// Timers that are due in the same frame fire in the order they were added, each at most once a frame. A callback may
/// cancel any timer, its own included; one that it adds is first looked at in the next frame.
class TimeManager : public YubSingleton<TimeManager> {
public:
    TimeManager();
    ~TimeManager();

    template <class C, std::derived_from<TimeNode> T>
    Time_CBInfoBase* addCerterTimeCB(void (C::*method)(), T* target, float delay, bool repeat = false) {
        return arm(std::make_unique<Time_CBInfo>(std::bind_front(method, target)), method, target, delay, repeat);
    }

    template <class C, std::derived_from<TimeNode> T>
    Time_CBInfoBase* addCerterTimeInt(void (C::*method)(int), T* target, float delay, int value, bool repeat = false) {
        return arm(std::make_unique<Time_CBInfoInt>(std::bind_front(method, target), value), method, target, delay,
                   repeat);
    }

    template <class C>
    void removeByFun(void (C::*method)(), const TimeNode* target) {
        removeByMethod(method, target);
    }

    template <class C>
    void removeByFunInt(void (C::*method)(int), const TimeNode* target) {
        removeByMethod(method, target);
    }

    void removeByID(int id);
    void removeByPoint(const TimeNode* target);
    void removeByTime_CBInfo(const Time_CBInfoBase* record);

    /// Whether a timer is armed for the target.
    bool isUseRef(const TimeNode* target) const;
    /// The timers that are armed.
    std::size_t size() const { return m_active.size(); }
    float getPastTime() const { return static_cast<float>(m_clock); }
    /// A number for today that grows with the date.
    static int getDay(bool withYear);

    void update(float dt);

private:
    void init();
    Time_CBInfoBase* arm(std::unique_ptr<Time_CBInfoBase> record, std::any method, TimeNode* target, float delay,
                         bool repeat);
    void cancelIf(const std::function<bool(const Time_CBInfoBase&)>& matches);

    template <class Method>
    void removeByMethod(Method method, const TimeNode* target) {
        cancelIf([=](const Time_CBInfoBase& record) {
            const auto* armed = std::any_cast<Method>(&record.method);
            return record.target == target && armed && *armed == method;
        });
    }

    int m_lastId = 0;
    double m_clock = 0;
    std::vector<std::shared_ptr<Time_CBInfoBase>> m_active; ///< Shared with update() while a record's callback runs.
};
