/*
 * Turns one line of text into touches, keys, text and frames of the running client. execute hands
 * the line to run, which finds the first word in kCommands, checks the number of words and calls
 * the handler with what is left. Handlers take their arguments off the front, look widgets up in
 * the Director's current scene and feed its input dispatcher. A Refusal thrown on the way unwinds
 * to execute and becomes the error answer. input and runFrames share one static state, which keeps
 * the observer and the time of an input until a frame answers it.
 */
#include "Tests/Drive/Driver.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"
#include "Tests/Drive/WidgetQuery.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kDefaultWaitSeconds = 10;
// A day is 5,184,000 frames, so the rounding in duration stays well within the range of a long.
constexpr float kLongestSeconds = 24 * 60 * 60;
constexpr int kDragFrames = 12;
constexpr int kFinger = 0;

/// Why a command could not be carried out.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Number>
Number parseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars is content with a valid beginning, so "1.5" read as a whole number stops at the
    // point and is refused for not reaching the end. It also accepts "nan" and "inf" for a float,
    // which the last test keeps out.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        throw Refusal("not a valid number: " + std::string(text));
    return value;
}

/// What is left of a command line.
class Arguments {
public:
    // Holds a view only, so the line must outlive the object and every word taken from it.
    explicit Arguments(std::string_view text) : m_rest(text) {}

    bool empty() const { return m_rest.find_first_not_of(' ') == std::string_view::npos; }
    /// All that follows the blank after the last word.
    std::string_view rest() { return std::exchange(m_rest, {}); }

    // Counts on a copy, so the handler still finds all its words afterwards.
    std::size_t wordCount() const {
        std::size_t count = 0;
        for (Arguments copy = *this; !copy.empty(); copy.word())
            ++count;
        return count;
    }

    // Skips the blanks before a word but takes only one blank after it, so a following rest()
    // keeps the others: "type  a" leaves " a". At the end of the line it returns an empty view,
    // which parseNumber refuses.
    std::string_view word() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
        const std::string_view first = m_rest.substr(0, m_rest.find(' '));
        m_rest.remove_prefix(std::min(first.size() + 1, m_rest.size()));
        return first;
    }

    // The braces matter: they evaluate from left to right, so X is taken before Y, which the
    // arguments of an ordinary call would not promise.
    Point point() { return {parseNumber<float>(word()), parseNumber<float>(word())}; }

    /// A time in seconds, as a number of frames.
    std::size_t duration() {
        const auto seconds = parseNumber<float>(word());
        if (seconds < 0 || seconds > kLongestSeconds) throw Refusal("the time is out of range");
        // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.05 s gives 3.
        return static_cast<std::size_t>(std::lround(seconds * kFramesPerSecond));
    }

private:
    std::string_view m_rest;
};

Application& application() {
    if (!Application::current()) throw Refusal("there is no application");
    return *Application::current();
}

struct FrameObserving {
    Driver::FrameObserver observer;
    /// When the input that the next frame answers came.
    std::optional<std::chrono::steady_clock::time_point> inputCame;
};

FrameObserving& observing() {
    static FrameObserving state;
    return state;
}

/// Before each input: the frame that answers it began with it.
InputDispatcher& input() {
    // The first of several inputs sets the time, so a back key counts from its press and not from
    // its release.
    if (!observing().inputCame) observing().inputCame = std::chrono::steady_clock::now();
    return Director::instance().input();
}

// May run fewer frames than asked, since it stops as soon as the director has ended.
void runFrames(std::size_t count) {
    for (std::size_t i = 0; i < count && !Director::instance().hasEnded(); ++i) {
        // Taking the time out leaves it to the first frame alone; later frames of the same command
        // count from their own beginning.
        const auto began =
            std::exchange(observing().inputCame, std::nullopt).value_or(std::chrono::steady_clock::now());
        Director::instance().advance(1.0F / kFramesPerSecond);
        if (observing().observer) observing().observer(began);
    }
}

std::vector<Node*> visibleWidgets(std::string_view name) {
    return findVisibleWidgets(Director::instance().scene(), name);
}

/// The choice is empty, an index or KEY=VALUE.
Node& widget(std::string_view name, std::string_view choice = {}) {
    // The list is in tree order, each parent before its children, and an index counts from 0 in
    // it. With KEY=VALUE the list is filtered instead and the first that remains is taken; the
    // split is at the first "=", so a value may hold another.
    std::vector<Node*> found = visibleWidgets(name);
    std::size_t index = 0;
    if (const std::size_t sign = choice.find('='); sign != std::string_view::npos) {
        std::erase_if(found, [&](const Node* node) {
            return !hasUserInfo(*node, choice.substr(0, sign), choice.substr(sign + 1));
        });
    } else if (!choice.empty()) {
        index = parseNumber<std::size_t>(choice);
    }
    if (index >= found.size())
        throw Refusal("no visible widget " + std::string(name) + (choice.empty() ? "" : " ") + std::string(choice));
    return *found[index];
}

// The finger stays down for the given frames, and one more frame runs after the release so that
// its effects have happened when the command answers.
void press(Point place, std::size_t frames) {
    input().touchBegan(kFinger, place);
    runFrames(frames);
    input().touchEnded(kFinger, place);
    runFrames(1);
}

std::string tap(Arguments& arguments) {
    // Taken in a statement of its own, because two calls of word() among the arguments of one call
    // could run in either order.
    const std::string_view name = arguments.word();
    press(widget(name, arguments.word()).worldBoundingBox().centre(), 1);
    return {};
}

std::string hold(Arguments& arguments) {
    const Point place = widget(arguments.word()).worldBoundingBox().centre();
    // The time is parsed before press begins, so a refused one leaves no finger down.
    press(place, arguments.duration());
    return {};
}

std::string tapAt(Arguments& arguments) {
    press(arguments.point(), 1);
    return {};
}

std::string drag(Arguments& arguments) {
    const Point from = arguments.point();
    const Point to = arguments.point();
    input().touchBegan(kFinger, from);
    // A frame runs before each move, so the press is first seen at the starting point. The twelfth
    // step has the fraction 12/12 and lands on the goal; a drag from x 390 to 410 is at 400 after
    // the sixth.
    for (int step = 1; step <= kDragFrames; ++step) {
        runFrames(1);
        input().touchMoved(kFinger, from + (to - from) * (static_cast<float>(step) / kDragFrames));
    }
    input().touchEnded(kFinger, to);
    runFrames(1);
    return {};
}

std::string type(Arguments& arguments) {
    if (!input().textFocus()) throw Refusal("no edit box has the focus");
    // rest() and not word(), so that blanks inside and before the text are typed too.
    input().textInput(arguments.rest());
    runFrames(1);
    return {};
}

std::string back(Arguments& /*arguments*/) {
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    runFrames(1);
    return {};
}

std::string background(Arguments& /*arguments*/) {
    application().enterBackground();
    return {};
}

std::string foreground(Arguments& /*arguments*/) {
    application().enterForeground();
    return {};
}

std::string frames(Arguments& arguments) {
    runFrames(parseNumber<std::size_t>(arguments.word()));
    return {};
}

// Game time must not outrun the clock here, or the client would time out on peers that are merely not as fast.
std::string waitFor(Arguments& arguments) {
    constexpr std::chrono::microseconds kFrameTime(1'000'000 / kFramesPerSecond);
    constexpr auto kDefaultFrames = static_cast<std::size_t>(kDefaultWaitSeconds * kFramesPerSecond);

    const std::string_view name = arguments.word();
    // 600 frames unless a time is given. A time of 0 still looks once, but runs no frame.
    std::size_t framesLeft = arguments.empty() ? kDefaultFrames : arguments.duration();
    while (visibleWidgets(name).empty()) {
        if (framesLeft-- == 0 || Director::instance().hasEnded())
            throw Refusal("timed out waiting for " + std::string(name));
        // Fixed before the frame runs, so the sleep only fills what the frame's work leaves of its
        // 1/60 s.
        const auto frameEnd = std::chrono::steady_clock::now() + kFrameTime;
        runFrames(1);
        std::this_thread::sleep_until(frameEnd);
    }
    return {};
}

std::string text(Arguments& arguments) {
    const std::string_view name = arguments.word();
    const auto shown = widgetText(widget(name));
    if (!shown) throw Refusal(std::string(name) + " has no text");

    // An answer must stay on one line, or whoever reads answers line by line would take the rest
    // for the next one.
    std::string line;
    for (const char byte : *shown)
        line += byte == '\n' ? "\\n" : byte == '\r' ? "\\r" : std::string(1, byte);
    return line;
}

std::string tree(Arguments& arguments) {
    if (!arguments.empty()) return describeTree(widget(arguments.word()));
    if (!Director::instance().scene()) throw Refusal("there is no scene");
    return describeTree(*Director::instance().scene());
}

std::string shot(Arguments& arguments) {
    // The whole rest of the line is the name, so it may contain blanks.
    const std::string file = std::filesystem::absolute(arguments.rest());
    const auto frame = Director::instance().snapshot();
    if (!frame) throw Refusal("cannot draw a frame");
    if (!frame->savePng(file)) throw Refusal("cannot write " + file);
    return {};
}

// A row of the command table. The limits count the words after the command's name, and run
// enforces them before the handler is called, so handlers need not check for missing words.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t fewestWords;
    std::size_t mostWords;
    std::string (*run)(Arguments&);

    std::string usage() const { return std::string(name) + (arguments.empty() ? "" : " ") + std::string(arguments); }
};

// The largest size_t, which no count of words exceeds.
constexpr std::size_t kAnyNumber = std::string_view::npos;

constexpr auto kCommands = std::to_array<Command>({
    {"tap", "NAME [N | KEY=VALUE]", 1, 2, tap},
    {"hold", "NAME SECONDS", 2, 2, hold},
    {"tap-at", "X Y", 2, 2, tapAt},
    {"drag", "X1 Y1 X2 Y2", 4, 4, drag},
    {"type", "TEXT", 0, kAnyNumber, type},
    {"back", "", 0, 0, back},
    {"background", "", 0, 0, background},
    {"foreground", "", 0, 0, foreground},
    {"frames", "N", 1, 1, frames},
    {"wait", "NAME [SECONDS]", 1, 2, waitFor},
    {"text", "NAME", 1, 1, text},
    {"tree", "[NAME]", 0, 1, tree},
    {"shot", "FILE", 1, kAnyNumber, shot},
});

std::string run(Arguments arguments) {
    const std::string_view name = arguments.word();
    const auto* const command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw Refusal("unknown command \"" + std::string(name) + '"');

    const std::size_t words = arguments.wordCount();
    if (words < command->fewestWords || words > command->mostWords) throw Refusal("usage: " + command->usage());
    return command->run(arguments);
}

} // namespace

// The carriage return goes first, since lines that end in CR LF would otherwise carry it into the
// last argument. Only a Refusal becomes an answer; other exceptions pass through to the caller.
std::string Driver::execute(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        const std::string value = run(Arguments(line));
        return value.empty() ? "ok" : "ok " + value;
    } catch (const Refusal& refusal) {
        return std::string("error ") + refusal.what();
    }
}

void Driver::observeFrames(FrameObserver observer) {
    // Drops the time of a pending input as well, so the new observer's first frame is not dated
    // back to an input from before it was set.
    observing() = {std::move(observer), std::nullopt};
}

std::string Driver::usage() {
    std::string lines;
    for (const Command& command : kCommands)
        lines += "  " + command.usage() + '\n';
    return lines;
}
