/*
 * Turns one element of a skin file into the step struct that belongs to it. A constant table pairs
 * each element name with a factory; create() looks the name up, builds the step, reads the
 * attributes common to all steps and then lets the virtual read() fetch the rest. The read()
 * functions only copy attributes into fields and run nothing. Links between steps are not made
 * here: a new step has no parent and no children.
 */
#include "GameLib/Game/Widget/FerxActionInfo.h"

#include "GameLib/Game/Widget/SkinAttributes.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table. A plain function pointer rather than a std::function lets the table be a
// compile-time constant, and the view refers to a string literal, so it never dangles.
struct StepKind {
    std::string_view element;
    std::unique_ptr<FerxActionInfo> (*create)();
};

// Builds the row of one step type. The type needs a getType() of its own: with the inherited one
// its row would say "EmptyAction" too, and the search would stop at the first such row.
template <class Step>
constexpr StepKind kind() {
    // The return type is spelled out because make_unique gives a pointer to Step, while the
    // function pointer in the row needs one to the base.
    return {Step::getType(), []() -> std::unique_ptr<FerxActionInfo> { return std::make_unique<Step>(); }};
}

// A step type that has no row here cannot be created from a skin, even if its struct is complete.
// The base struct has a row as well, so "EmptyAction" gives a step that has no fields of its own.
constexpr std::array kStepKinds{
    kind<FerxActionInfo>(),        kind<FerxActionWaiteTime>(),  kind<FerxActionSetPos>(),
    kind<FerxActionRemoveSelf>(),  kind<FerxActionSetVisible>(), kind<FerxActionStopAllAction>(),
    kind<FerxActionSetOder>(),     kind<FerxActionSplineTo>(),   kind<FerxActionBizerTo>(),
    kind<FerxActionBizerBy>(),     kind<FerxActionMoveTo>(),     kind<FerxActionMoveBy>(),
    kind<FerxActionMoveToBySpd>(), kind<FerxActionGravity>(),    kind<FerxActionSetScale>(),
    kind<FerxActionScaleTo>(),     kind<FerxActionScaleXTo>(),   kind<FerxActionScaleYTo>(),
    kind<FerxActionSetProgress>(), kind<FerxActionProgressTo>(), kind<FerxActionSetSize>(),
    kind<FerxActionSizeTo>(),      kind<FerxActionSetAple>(),    kind<FerxActionApleTo>(),
    kind<FerxActionSetRota>(),     kind<FerxActionRotaTo>(),     kind<FerxActionRotaBy>(),
    kind<FerxActionCallAction>(),  kind<FerxActionCallButton>(), kind<FerxActionCreateWidget>(),
    kind<FerxActionRunAnim>(),     kind<FerxActionPlaySound>(),  kind<FerxActionSetTxt>(),
    kind<FerxActionSetImage>(),
};

} // namespace

// For "WaiteTime" this finds the second row, makes a FerxActionWaiteTime, sets its type to
// "WaiteTime" and ends with its Time read.
std::unique_ptr<FerxActionInfo> FerxActionInfo::create(std::string_view element, const SkinAttributes& attributes) {
    // The whole name must match, and upper and lower case differ.
    const auto* const found = std::ranges::find(kStepKinds, element, &StepKind::element);
    if (found == kStepKinds.end()) return nullptr;

    std::unique_ptr<FerxActionInfo> step = found->create();
    // Taken from the table and not from the parameter, whose characters belong to the caller and
    // may be gone while the step is still in use.
    step->type = found->element;
    // The common attributes are read here, so an override of read() need not call the base
    // version.
    attributes.read("Name", step->name);
    attributes.read("SaveAction", step->SaveAction);
    // Goes to the subclass; a type without an override, such as FerxActionStopAllAction, gets the
    // empty base version.
    step->read(attributes);
    return step;
}

void FerxActionWaiteTime::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
}

void FerxActionSetPos::read(const SkinAttributes& attributes) {
    attributes.read("Pos", Pos);
}

void FerxActionRemoveSelf::read(const SkinAttributes& attributes) {
    attributes.read("ParentTag", ParentTag);
}

void FerxActionSetVisible::read(const SkinAttributes& attributes) {
    attributes.read("Visible", Visible);
}

void FerxActionSetOder::read(const SkinAttributes& attributes) {
    attributes.read("Oder", Oder);
}

// The points are numbered without gaps from 0. With Pos0, Pos1 and Pos3 present the loop stops at
// the missing Pos2 and keeps two points.
void FerxActionSplineTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Tension", Tension);
    // The number in the name is the count of points so far, so each push_back moves the loop on to
    // the next attribute.
    for (RandPos point; attributes.read("Pos" + std::to_string(points.size()), point);)
        points.push_back(point);
    VERIFY(!points.empty(), "SplineTo has no Pos0");
}

void FerxActionBizerTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Pos1", Pos1);
    attributes.read("DestPos", DestPos);
}

// Takes the same attributes as BizerTo; just the element name tells the two apart.
void FerxActionBizerBy::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Pos1", Pos1);
    attributes.read("DestPos", DestPos);
}

void FerxActionMoveTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Pos", Pos);
    attributes.read("DestX", DestX);
    attributes.read("DestY", DestY);
}

void FerxActionMoveBy::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Pos", Pos);
}

// MoveSpd stands where MoveTo has Time; a Time attribute on this element is not read.
void FerxActionMoveToBySpd::read(const SkinAttributes& attributes) {
    attributes.read("MoveSpd", MoveSpd);
    attributes.read("Pos", Pos);
    attributes.read("DestX", DestX);
    attributes.read("DestY", DestY);
}

void FerxActionGravity::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Gravity", Gravity);
}

void FerxActionSetScale::read(const SkinAttributes& attributes) {
    attributes.read("Scale", Scale);
}

void FerxActionScaleTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Scale", Scale);
}

void FerxActionScaleXTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("ScaleX", ScaleX);
}

void FerxActionScaleYTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("ScaleY", ScaleY);
}

void FerxActionSetProgress::read(const SkinAttributes& attributes) {
    attributes.read("Percent", Percent);
}

void FerxActionProgressTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Percent", Percent);
}

void FerxActionSetSize::read(const SkinAttributes& attributes) {
    attributes.read("Size", Size);
}

void FerxActionSizeTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Size", Size);
}

void FerxActionSetAple::read(const SkinAttributes& attributes) {
    attributes.read("Aple", Aple);
}

void FerxActionApleTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Aple", Aple);
}

void FerxActionSetRota::read(const SkinAttributes& attributes) {
    attributes.read("Rota", Rota);
}

void FerxActionRotaTo::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Rota", Rota);
}

void FerxActionRotaBy::read(const SkinAttributes& attributes) {
    attributes.read("Time", Time);
    attributes.read("Rota", Rota);
}

// Stores the names as text. Nothing is looked up yet, so the nodes and actions they refer to need
// not exist while the skin is read.
void FerxActionCallAction::read(const SkinAttributes& attributes) {
    attributes.read("OtherNodeName", OtherNodeName);
    attributes.read("SelfActionName", SelfActionName);
    attributes.read("OtherActionName", OtherActionName);
    attributes.read("ActionParentName", ActionParentName);
}

void FerxActionCallButton::read(const SkinAttributes& attributes) {
    attributes.read("ButtonName", ButtonName);
}

void FerxActionCreateWidget::read(const SkinAttributes& attributes) {
    attributes.read("OffectPos", OffectPos);
    attributes.read("WidgetName", WidgetName);
    attributes.read("RootNode", RootNode);
}

void FerxActionRunAnim::read(const SkinAttributes& attributes) {
    attributes.read("AnimName", AnimName);
}

void FerxActionPlaySound::read(const SkinAttributes& attributes) {
    attributes.read("SoundName", SoundName);
}

void FerxActionSetTxt::read(const SkinAttributes& attributes) {
    attributes.read("Txt", Txt);
}

void FerxActionSetImage::read(const SkinAttributes& attributes) {
    attributes.read("ImageFile", ImageFile);
}
