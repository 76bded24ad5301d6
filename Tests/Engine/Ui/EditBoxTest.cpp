/*
 * Types into an edit box through the engine's input and records what its delegate hears. The
 * fixture is itself the delegate and starts editing by tapping the box in its constructor, so a
 * test begins with "begin" already heard. Text, compositions and keys reach the box while it has
 * the text focus; losing that focus ends the editing.
 */
#include "Engine/Ui/EditBox.h"

#include "Engine/Nodes/NineSlice.h"
#include "Tests/Engine/Ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class EditBoxTest : public UiTest, public EditBoxDelegate {
protected:
    EditBoxTest() {
        // The delegate is set before the tap, so that it hears the beginning. The box, a member,
        // already exists when this body runs.
        box->setDelegate(this);
        tap(box);
    }
    // The scene may still hold the box after the fixture's own part is gone, so the box must
    // forget the delegate first.
    ~EditBoxTest() override { box->setDelegate(nullptr); }

    void editBoxEditingDidBegin(EditBox* /*box*/) override { heard.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox* /*box*/) override { heard.emplace_back("end"); }
    void editBoxTextChanged(EditBox* /*box*/, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox* /*box*/) override { heard.emplace_back("return"); }

    void press(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) {
            input.keyPressed(key);
            input.keyReleased(key);
        }
    }

    std::vector<std::string> heard;
    // Held strongly, because one test removes the box from its parent and still uses it
    // afterwards.
    const Strong<EditBox> box = addAt({200, 200}, EditBox::create({200, 50}, NineSlice::create("blue.png")));
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaret) {
    using enum KeyCode;
    input.textInput("東a北");
    press({Backspace, Left});
    input.textInput("南");
    press({Home, Backspace, Delete, End, Right, Delete, Enter});
    input.textInput("unheard");
    // Left puts 南 before the a. Backspace at the start and Delete at the end change nothing and
    // report nothing; the Delete after Home takes 東. Text that comes after Enter is ignored.
    EXPECT_THAT(heard, ElementsAre("begin", "東a北", "東a", "東南a", "南a", "end", "return"));
}

TEST_F(EditBoxTest, ACompositionIsNotTextAndKeepsTheKeys) {
    input.textInput("a");
    input.textComposition("dong");
    // During a composition these keys belong to the input method, so the a stays and editing goes
    // on.
    press({KeyCode::Backspace, KeyCode::Enter});
    input.textInput("東");
    EXPECT_THAT(heard, ElementsAre("begin", "a", "a東"));
}

TEST_F(EditBoxTest, TypingIsLimitedByLengthAndMode) {
    box->setMaxLength(4);
    input.textInput("一\n\xFF三四五");
    // The line break is dropped, and the bad byte becomes a mark that counts as one of the four
    // characters.
    EXPECT_EQ(box->text(), "一\uFFFD三四");

    box->setText("longer than allowed");
    input.textInput("x");
    // The limit holds for typing; text set in code may exceed it, and is not cut when more is
    // typed.
    EXPECT_EQ(box->text(), "longer than allowed");

    box->setText("");
    box->setInputMode(EditBox::InputMode::Number);
    input.textInput("-1a2 ３");
    EXPECT_EQ(box->text(), "12");
}

TEST_F(EditBoxTest, EditingEndsWithoutAReturnWhenTheUserTurnsAway) {
    // Removal comes last because the loop shows the box again but does not put it back in the
    // scene.
    const std::function<void()> ways[] = {
        [&] { press({KeyCode::Back}); },
        [&] {
            tap(Point{600, 300});
        },
        [&] { box->setVisible(false); },
        [&] { box->removeFromParent(); },
    };
    for (const auto& turnAway : ways) {
        box->setVisible(true);
        tap(box);
        turnAway();
        runFrames(1);
        // In the first round "begin" comes from the constructor, as tapping a box that is already
        // being edited does not begin again.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("begin", "end"));
        EXPECT_EQ(input.textFocus(), nullptr);
    }
}

TEST_F(EditBoxTest, ALongTextScrollsInsideTheBoxAndAPasswordIsNotShown) {
    const auto shown = [&](const std::string& text) {
        box->setText(text);
        draw();
        return std::vector(frame().pixels().begin(), frame().pixels().end());
    };
    const std::string filler(40, 'm');
    // Forty letters are wider than the box, which keeps the end of the text in view. A different
    // first character is therefore out of sight, and a different last one is not.
    EXPECT_TRUE(shown("東" + filler) == shown("西" + filler));
    EXPECT_FALSE(shown(filler + "東") == shown(filler + "西"));

    box->setPassword(true);
    // Equal numbers of characters look the same whatever they are, though their bytes differ in
    // number; a shorter password still looks shorter.
    EXPECT_TRUE(shown("abc") == shown("東南西"));
    EXPECT_FALSE(shown("abc") == shown("ab"));
}

} // namespace
