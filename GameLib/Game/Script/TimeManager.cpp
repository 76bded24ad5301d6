/*
 * Keeps the armed timers in m_active and measures them against m_clock, which advances by each
 * frame's time and not by the system clock. arm() appends a record with its due time, the removals
 * all go through cancelIf(), and update() first collects what is due and then calls it.
 */
#include "GameLib/Game/Script/TimeManager.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"

#include <algorithm>
#include <ctime>

TimeNode::~TimeNode() {
    // The flag spares nodes that never had a timer the search, and does not create the manager for
    // them.
    if (m_used) TimeManager::Instance()->removeByPoint(this);
}

bool Time_CBInfo::callFun() {
    m_function();
    return repeat;
}

bool Time_CBInfoInt::callFun() {
    m_function(m_value);
    return repeat;
}

TimeManager::TimeManager() {
    init();
}

TimeManager::~TimeManager() {
    engine::Scheduler::instance().unschedule(&TimeManager::update, this);
}

void TimeManager::init() {
    engine::Scheduler::instance().schedule(&TimeManager::update, this);
}

Time_CBInfoBase* TimeManager::arm(std::unique_ptr<Time_CBInfoBase> record, std::any method, TimeNode* target,
                                  float delay, bool repeat) {
    target->useTimeNode();
    record->id = ++m_lastId;
    record->fireTime = m_clock + delay;
    record->interval = delay;
    record->target = target;
    record->repeat = repeat;
    record->method = std::move(method);
    return m_active.emplace_back(std::move(record)).get();
}

void TimeManager::cancelIf(const std::function<bool(const Time_CBInfoBase&)>& matches) {
    std::erase_if(m_active, [&](const auto& record) {
        if (!matches(*record)) return false;
        engine::logInfo("del Time CB %d", record->id);
        return true;
    });
}

void TimeManager::removeByID(int id) {
    cancelIf([=](const Time_CBInfoBase& record) { return record.id == id; });
}

void TimeManager::removeByPoint(const TimeNode* target) {
    cancelIf([=](const Time_CBInfoBase& record) { return record.target == target; });
}

void TimeManager::removeByTime_CBInfo(const Time_CBInfoBase* record) {
    cancelIf([=](const Time_CBInfoBase& active) { return &active == record; });
}

bool TimeManager::isUseRef(const TimeNode* target) const {
    return std::ranges::any_of(m_active, [=](const auto& record) { return record->target == target; });
}

// 60 exceeds any day of the month, so dates cannot collide. 5 March 2016 gives 2 * 60 + 5 = 125,
// and with the year 116 * 720 + 125 = 83645.
int TimeManager::getDay(bool withYear) {
    constexpr int kPerMonth = 60;
    constexpr int kPerYear = 12 * kPerMonth;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return (withYear ? today.tm_year * kPerYear : 0) + today.tm_mon * kPerMonth + today.tm_mday;
}

void TimeManager::update(float dt) {
    m_clock += dt;

    // Weak, so that a timer which an earlier callback cancels is gone before its turn.
    std::vector<std::weak_ptr<Time_CBInfoBase>> firing;
    for (const auto& record : m_active) {
        if (record->fireTime <= m_clock) {
            // Counts from the present clock, so missed rounds are not caught up: with an interval
            // of 1, a timer due at 5.0 but reached at 5.3 is next due at 6.3.
            record->fireTime = m_clock + record->interval;
            firing.emplace_back(record);
        }
    }

    for (const auto& entry : firing) {
        // The lock keeps the record alive through its own callback, even if that cancels it.
        // Callbacks may change m_active, which is why this loop does not walk it.
        const auto record = entry.lock();
        if (record && !record->callFun()) removeByTime_CBInfo(record.get());
    }
}
