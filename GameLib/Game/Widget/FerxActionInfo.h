// The steps of scripted actions as the skin files describe them. A step's children start together when it ends.
#pragma once

#include "GameLib/Game/Script/utility.h"

#include <memory>

// The header only passes this type by reference, so the declaration is enough and users of the
// steps do not pull in the attribute reader.
class SkinAttributes;

/// Running a tree changes nothing in it, so one tree serves every widget of a template.
struct FerxActionInfo {
    // Static, so each subclass hides it instead of overriding it: called through a base pointer it
    // gives "EmptyAction" whatever the object is. The type field tells what an existing step is.
    static constexpr std::string_view getType() { return "EmptyAction"; }

    /// The step that the element stands for, with its fields read; null for any other element.
    static std::unique_ptr<FerxActionInfo> create(std::string_view element, const SkinAttributes& attributes);
    // Steps are owned and deleted through pointers to this base, so without a virtual destructor
    // the strings and vectors of the subclasses would not be released properly.
    virtual ~FerxActionInfo() = default;

    /// Fills the fields that the subclass adds.
    virtual void read(const SkinAttributes& /*attributes*/) {}

    // From the attribute "Name". Nothing here keeps it unique.
    std::string name;
    // Only create() sets the name of the subclass. A step built directly, say with
    // make_unique<FerxActionSetPos>(), still says "EmptyAction".
    std::string_view type = getType();
    bool SaveAction = false; ///< On a root: it waits to be started by name.
    // Does not own. create() leaves it null, so the code that puts a step into children has to set
    // it; it stays null on a root.
    const FerxActionInfo* parent = nullptr;
    // Owns the steps below, so deleting a root frees its whole tree. The unique pointers also keep
    // a step from being copied, and its address stays the same when the vector grows.
    std::vector<std::unique_ptr<FerxActionInfo>> children;
};

// Like the other subclasses it is final, so once the type field matches getType(), a static_cast
// to this struct is right.
struct FerxActionWaiteTime final : FerxActionInfo {
    static constexpr std::string_view getType() { return "WaiteTime"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
};

struct FerxActionSetPos final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetPos"; }
    void read(const SkinAttributes& attributes) override;

    RandPos Pos;
};

// Apart from the common attributes it has just the tag, which starts as 0.
struct FerxActionRemoveSelf final : FerxActionInfo {
    static constexpr std::string_view getType() { return "RemoveSelf"; }
    void read(const SkinAttributes& attributes) override;

    int ParentTag = 0;
};

struct FerxActionSetVisible final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetVisible"; }
    void read(const SkinAttributes& attributes) override;

    // Starts as false, so a step that nobody fills in stands for hiding.
    bool Visible = false;
};

// The element name says it all: there is no read() and no field beyond those of the base.
struct FerxActionStopAllAction final : FerxActionInfo {
    static constexpr std::string_view getType() { return "StopAllAction"; }
};

struct FerxActionSetOder final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetOder"; }
    void read(const SkinAttributes& attributes) override;

    int Oder = 0;
};

// The one step with an open number of points.
struct FerxActionSplineTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SplineTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Tension;
    // In the order of their numbers, so index 0 holds Pos0. It stays empty when the element has no
    // Pos0, which read() reports; code that uses the points must not count on a first one.
    std::vector<RandPos> points;
};

// Holds two points of the curve. The place where it starts is not part of the data.
struct FerxActionBizerTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "BizerTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandPos Pos1;
    RandPos DestPos;
};

// Has the fields of FerxActionBizerTo but shares no code with it, so an attribute added to one has
// to be added to the other by hand.
struct FerxActionBizerBy final : FerxActionInfo {
    static constexpr std::string_view getType() { return "BizerBy"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandPos Pos1;
    RandPos DestPos;
};

struct FerxActionMoveTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "MoveTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandPos Pos;
    // The two flags are separate attributes, one for each axis, and do not depend on whether Pos
    // was given.
    bool DestX = false;
    bool DestY = false;
};

struct FerxActionMoveBy final : FerxActionInfo {
    static constexpr std::string_view getType() { return "MoveBy"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandPos Pos;
};

// Has the destination fields of FerxActionMoveTo but a speed in place of the duration.
struct FerxActionMoveToBySpd final : FerxActionInfo {
    static constexpr std::string_view getType() { return "MoveToBySpd"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat MoveSpd;
    RandPos Pos;
    bool DestX = false;
    bool DestY = false;
};

// The two fields match the arguments of GravityAction::create(), duration first.
struct FerxActionGravity final : FerxActionInfo {
    static constexpr std::string_view getType() { return "Gravity"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Gravity;
};

struct FerxActionSetScale final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetScale"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Scale;
};

struct FerxActionScaleTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "ScaleTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Scale;
};

// Covers one axis. To change both axes to different values at once, put this step and a ScaleYTo
// side by side under the same parent, since siblings start together.
struct FerxActionScaleXTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "ScaleXTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat ScaleX;
};

struct FerxActionScaleYTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "ScaleYTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat ScaleY;
};

struct FerxActionSetProgress final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetProgress"; }
    void read(const SkinAttributes& attributes) override;

    // read() does not limit the value to a range.
    RandFloat Percent;
};

struct FerxActionProgressTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "ProgressTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Percent;
};

struct FerxActionSetSize final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetSize"; }
    void read(const SkinAttributes& attributes) override;

    // A RandPos like the positions, not an engine::Size, so its two numbers have to be converted
    // before they can go to something like the SizeTo action.
    RandPos Size;
};

struct FerxActionSizeTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SizeTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandPos Size;
};

struct FerxActionSetAple final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetAple"; }
    void read(const SkinAttributes& attributes) override;

    // Taken as written; read() neither limits nor converts it.
    RandFloat Aple;
};

struct FerxActionApleTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "ApleTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Aple;
};

struct FerxActionSetRota final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetRota"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Rota;
};

struct FerxActionRotaTo final : FerxActionInfo {
    static constexpr std::string_view getType() { return "RotaTo"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Rota;
};

// Differs from FerxActionRotaTo in nothing but its type, so code that treats the two differently
// must go by that.
struct FerxActionRotaBy final : FerxActionInfo {
    static constexpr std::string_view getType() { return "RotaBy"; }
    void read(const SkinAttributes& attributes) override;

    RandFloat Time;
    RandFloat Rota;
};

// Four plain names. A misspelt one is not noticed when the skin is read.
struct FerxActionCallAction final : FerxActionInfo {
    static constexpr std::string_view getType() { return "CallAction"; }
    void read(const SkinAttributes& attributes) override;

    std::string OtherNodeName;
    std::string SelfActionName;
    std::string OtherActionName;
    std::string ActionParentName;
};

// A handler started this way gets no WidgetUserInfo, so a handler whose button name a script may
// use has to cope with a null record.
struct FerxActionCallButton final : FerxActionInfo {
    static constexpr std::string_view getType() { return "CallButton"; }
    void read(const SkinAttributes& attributes) override;

    std::string ButtonName;
};

struct FerxActionCreateWidget final : FerxActionInfo {
    static constexpr std::string_view getType() { return "CreateWidget"; }
    void read(const SkinAttributes& attributes) override;

    // A fixed point and not a RandPos, so it is the same on every run of the tree.
    engine::Point OffectPos;
    std::string WidgetName;
    bool RootNode = false;
};

struct FerxActionRunAnim final : FerxActionInfo {
    static constexpr std::string_view getType() { return "RunAnim"; }
    void read(const SkinAttributes& attributes) override;

    std::string AnimName;
};

struct FerxActionPlaySound final : FerxActionInfo {
    static constexpr std::string_view getType() { return "PlaySound"; }
    void read(const SkinAttributes& attributes) override;

    std::string SoundName;
};

struct FerxActionSetTxt final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetTxt"; }
    void read(const SkinAttributes& attributes) override;

    std::string Txt;
};

struct FerxActionSetImage final : FerxActionInfo {
    static constexpr std::string_view getType() { return "SetImage"; }
    void read(const SkinAttributes& attributes) override;

    // A UserString, unlike the plain std::string of the other names and of Txt, so it cannot be
    // assumed to behave like one.
    UserString ImageFile;
};
