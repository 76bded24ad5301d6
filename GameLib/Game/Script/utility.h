// The small helpers that every part of the client shares: value syntaxes, texts, logging, geometry and lists.
#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Scheduler.h"
#include "GameLib/Platform/PFDefine/Text.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Node;
class XmlAttributes;
} // namespace engine

/// A number written as "3", as the range "1:2", or as "Key:Name" for the value of a widget's user info.
struct RandFloat {
    std::string key;
    float min = 0;
    float max = 0;
};

/// A point written as "1 2", as the range "1 2:3 4", or as "Key:Name".
struct RandPos {
    std::string key;
    RandFloat x;
    RandFloat y;
};

/// A text written as it is, or as "Key:Name".
struct UserString {
    std::string key;
    std::string literal;
};

/// The attributes of one XML element.
using AttributeMap = std::map<std::string, std::string, std::less<>>;

class utility {
public:
    utility() = delete;

    // Value syntaxes. Fields are separated by exactly one blank, and what is malformed reads as zero.

    /// Empty fields are kept; an empty text has no fields.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// For int, unsigned int, float and bool. Only blanks and tabs may follow a number.
    template <class T>
    static T parseValue(std::string_view text);
    static int parseInt(std::string_view text);
    static unsigned int parseUInt(std::string_view text);
    static float parseFloat(std::string_view text);
    static bool parseBool(std::string_view text);
    static engine::Point parsePoint(std::string_view text);
    static engine::Size parseSize(std::string_view text);
    static engine::Rect parseRect(std::string_view text);
    /// A malformed colour is reported and reads as white.
    static engine::Rgb parseColour(std::string_view text);
    static engine::Rgba parseColour4(std::string_view text);
    static RandFloat parseRandFloat(std::string_view text);
    static RandPos parseRandPos(std::string_view text);
    static UserString parseUserString(std::string_view text);

    /// A range is drawn from in steps of 0.1, short of its upper end.
    static float getRandFloat(const RandFloat& value, engine::Node* node);
    static engine::Point getRandPos(const RandPos& value, engine::Node* node);
    static std::string getUserString(const UserString& value, engine::Node* node);

    /// Of a name that occurs twice the first value holds.
    static void createAttributeDict(AttributeMap& map, const engine::XmlAttributes& attributes);
    /// An attribute that is absent reads as the empty text.
    static std::string valueForKey(std::string_view name, const AttributeMap& map);
    static int valueForInt(std::string_view name, const AttributeMap& map);
    static float valueForFloat(std::string_view name, const AttributeMap& map);
    static bool valueForBool(std::string_view name, const AttributeMap& map);
    static engine::Point valueForPoint(std::string_view name, const AttributeMap& map);
    static engine::Size valueForSize(std::string_view name, const AttributeMap& map);
    static engine::Rect valueForRect(std::string_view name, const AttributeMap& map);
    static RandFloat valueForRandFloat(std::string_view name, const AttributeMap& map);
    static RandPos valueForRandPos(std::string_view name, const AttributeMap& map);
    static UserString valueForUserString(std::string_view name, const AttributeMap& map);
    /// Up to four whole numbers joined by ":"; the last one fills the places that are left.
    static void valueForInt4(std::span<int, 4> values, std::string_view name, const AttributeMap& map);
    static void valueForFloat4(std::span<float, 4> values, std::string_view name, const AttributeMap& map);

    static void AssertWithDes(bool condition, std::string_view value, std::string_view description);

    // Script values

    static std::string getScriptString(std::string_view key, bool mustExist = true);
    /// The script text, in which each argument that is not empty replaces the first "#" left.
    static std::string getScriptReplaceValueStr(std::string_view key, std::string_view first,
                                                std::string_view second = {}, std::string_view third = {});
    template <class... Values>
    static std::string getScriptReplaceValue(std::string_view key, Values... values) {
        return getScriptReplaceValueStr(key, toString(values)...);
    }

    // Text

    /// The values one behind the other: texts and `char`s as they are, other numbers in decimal.
    template <class... Values>
    static std::string toString(Values... values) {
        return joinedText(values...);
    }
    static std::string toString(bool value) { return value ? "true" : "false"; }
    static std::string toString(engine::Point point) { return joinedText(point.x, ' ', point.y); }

    /// From the servers' GBK to UTF-8. A text that is not GBK is returned as it is.
    static std::string a_u8(std::string_view text);
    /// From UTF-8 to GBK; "Error" when that fails.
    static std::string u8_a(std::string_view text);

    static void StringReplace(std::string& text, std::string_view from, std::string_view to, bool all = false);
    static std::string stringReplaceEnter(std::string text, std::string_view from);
    /// A text that does not fit with its terminator is reported and cut.
    static void StringToChar(std::string_view text, char* buffer, std::size_t size);
    static void CharToString(const char* chars, std::string& text);

    /// The characters of the text.
    static std::vector<std::string> parseUTF8(std::string_view text);
    /// The characters [from, to); the whole text when it has fewer than `to`.
    static std::string subUTF8(std::string_view text, int from, int to);
    static bool isNumAZ(std::string_view text);
    static std::string EncodeURL(std::string_view text);
    /// Escapes of letters, digits and the delimiters of a URL stay as they are.
    static std::string DecodeURL(std::string_view text);

    /// With zeros in front, up to the width.
    static std::string paseInt(int value, int width);
    static std::string paseFloat(float value, int decimals);
    /// With its sign, "+" included.
    static std::string AddFuHao(int value);
    static std::string getSameSizeValue10(int value);
    /// From 10000 on, four digits and a unit: "1.234万".
    static std::string getShortGoldValue(long long value);
    /// The same in other signs, for a font that has its own.
    struct AmountSigns {
        std::string_view minus;
        std::string_view round; ///< Follows a whole number of units.
        std::string_view tenThousand;
        std::string_view hundredMillion;
    };
    static std::string getShortGoldValue(long long value, const AmountSigns& signs);
    /// From 10000 on, in ten thousands with up to `decimals` digits behind the point.
    static std::string NumToStringMyriabit(long long value, int decimals);

    /// The local time as "2016/03/05 08:09:10", and as "20160305080910".
    static std::string getTimeStr();
    static std::string getPayTimeStr();

    // Files and logging

    static std::string FullPath(std::string_view name);
    /// What follows the last "/"; empty when there is none.
    static std::string getFileName(std::string_view path);
    static void saveFile(const void* data, const std::string& path, std::size_t size);
    /// Keep and read a list of paths in the file "FilePath" of the writable directory.
    static void saveFilePath(const std::string& path);
    static std::vector<std::string> getFilePath();

    [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);
    /// From now on, log() also appends to `name`.txt in the writable directory.
    static void setDebugFileName(std::string_view name);
    /// What the lines of that file begin with.
    static void setPaseTime(std::string_view text);

    // Locations, written as "latitude:longitude"

    /// Whether the two lie within 1/2400 of a degree of each other.
    static bool isGPS100In(std::string_view a, std::string_view b);
    /// The whole degrees of one coordinate, its first two decimals and its next two.
    static void getGPSValue(std::string_view text, int& degrees, int& hundredths, int& tenThousandths);

    // Numbers and geometry. Degrees are clockwise, and are converted with 3.14 for pi.

    template <class T>
    static T Abs(T value) {
        return value < 0 ? -value : value;
    }
    static float fAbs(float value) { return Abs(value); }
    static float fMin(float a, float b) { return a < b ? a : b; }
    static float fMax(float a, float b) { return a > b ? a : b; }
    static float getOffectByLR(bool left, float offset) { return left ? -offset : offset; }
    /// One step towards the target, never past it.
    static float toDest(float value, float target, float step);
    /// As toDest(); true once `out` has arrived.
    static bool MoveTo(engine::Point from, engine::Point to, engine::Point& out, float step);
    /// 0 for a speed that is not positive.
    static float getMoveTime(engine::Point from, engine::Point to, float speed);
    static float getMoveTime(float from, float to, float speed);
    /// The rotation that turns the x axis of a node at `from` towards `to`.
    static float getRotation(engine::Point from, engine::Point to);
    /// The point at that distance from `from`, on the way to `target`.
    static engine::Point getDistancePos(engine::Point from, engine::Point target, float distance);
    /// The point turned clockwise about the centre.
    static engine::Point getAnglePos(engine::Point center, engine::Point point, float radians);
    /// The degrees count from straight up.
    static engine::Point getPosByDistanceAngle(float distance, float degrees);
    static engine::Point getPosByAngle(engine::Point vector, float degrees);
    /// The rectangle's origin is taken as its centre, and its edges as outside.
    static bool PtInRect(const engine::Rect& rect, engine::Point point);

    // Nodes

    static engine::Point getOffectParentPos(const engine::Node* node, engine::Point point);
    static void setSpriteScaleBySize(engine::Node* node, engine::Size size);
    static bool IsSpriteInTouch(engine::Point world, const engine::Node* sprite);
    static bool isAllVisible(const engine::Node* node);
    static void addTexture(const std::string& file);
    /// Slides the text up into its clipping frame, scrolls it if it is too wide, slides it out and hides it.
    static void runPaoMaDeng(engine::Node* root, const std::string& textName, const std::string& frameName,
                             const std::string& text, engine::Action* endAction = nullptr);

    template <class T>
    static void schedule(engine::Scheduler::Selector<T> selector, T* target) {
        engine::Scheduler::instance().schedule(selector, target);
    }
    template <class T>
    static void scheduleOnce(engine::Scheduler::Selector<T> selector, T* target, float delay) {
        engine::Scheduler::instance().scheduleOnce(selector, target, delay);
    }
    template <class T>
    static void unschedule(engine::Scheduler::Selector<T> selector, T* target) {
        engine::Scheduler::instance().unschedule(selector, target);
    }

    // Lists

    /// The index of the first equal element, or -1.
    template <class T>
    static int getVectorIdex(const std::vector<T>& list, const std::type_identity_t<T>& value) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value) return static_cast<int>(i);
        }
        return -1;
    }
    template <class T>
    static bool haveInVector(const std::vector<T>& list, const std::type_identity_t<T>& value) {
        return getVectorIdex(list, value) >= 0;
    }
    static void DelIntVectorByIdex(int index, std::vector<int>& list);
    static void DelIntVectorByValue(int value, std::vector<int>& list) { std::erase(list, value); }
};

/// The number of characters.
int utf8_len(std::string_view text);
/// Below, at or above 0 as `a` sorts before, with or after `b`, byte by byte.
int utf8_cmp(std::string_view a, std::string_view b);
/// The number of units before the first zero.
int ucs2_len(const char16_t* text);

class NetLog {
public:
    static void Log(std::string_view text);
};
