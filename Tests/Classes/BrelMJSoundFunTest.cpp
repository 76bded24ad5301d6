/*
 * Checks which sound files the Brel game asks for, by comparing the names that reach the audio
 * with the expected paths. The folder follows from the dialect, which setPuTong sets for all later
 * calls, and from the gender given with each call. Tests that need a certain dialect therefore set
 * it before they play anything.
 */
#include "Classes/ClientLumo_Kesh/Game/BrelMJSoundFun.h"

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "Tests/Support/SoundTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One combination of dialect and gender, with the folder its sounds must come from.
struct Speaker {
    bool standard;
    int gender;
    std::string folder;
};

class BrelSounds : public SoundTest {
protected:
    // Gender 0 is the woman; the man is reached once by 2 and once by 1, so both numbers must lead
    // to his folder.
    const std::vector<Speaker> speakers{{false, 0, "GameBrelMJ/sound/changsha/woman/"},
                                        {false, 2, "GameBrelMJ/sound/changsha/man/"},
                                        {true, 0, "GameBrelMJ/sound/putong/woman/"},
                                        {true, 1, "GameBrelMJ/sound/putong/man/"}};
};

// Seven cards are played but four sounds are expected: 0x00, 0x38 and 0x113 are no cards and stay
// silent. 0x113 would sound like 0x13 if it were cut to a byte. The swap shows in 0x01, which
// plays mjt2_1, and 0x13, which plays mjt1_3.
TEST_F(BrelSounds, CardsAreNamedInTheStandardDialectWithTheFirstTwoSuitsSwapped) {
    for (const int card : {0x01, 0x13, 0x29, 0x35, 0x00, 0x38, 0x113})
        BrelMJSoundFun::playCardByGender(1, card);
    EXPECT_THAT(audio.effects(),
                ElementsAre("GameBrelMJ/sound/putong/man/mjt2_1.mp3", "GameBrelMJ/sound/putong/man/mjt1_3.mp3",
                            "GameBrelMJ/sound/putong/man/mjt3_9.mp3", "GameBrelMJ/sound/putong/man/mjt4_5.mp3"));
}

TEST_F(BrelSounds, EverySpeakerHasEveryCardAndPhrase) {
    for (const Speaker& speaker : speakers) {
        BrelMJSoundFun::setPuTong(speaker.standard);
        // Without this the count below would include the cards of the speakers before.
        audio.clear();
        for (int kind = 0; kind < MAX_INDEX; ++kind)
            BrelMJSoundFun::playCardByGender(speaker.gender, mahjong::cardOf(kind));
        EXPECT_EQ(audio.effects().size(), MAX_INDEX);
        EXPECT_THAT(audio.effects(), testing::Each(testing::StartsWith(speaker.folder)));

        Names phrases;
        for (int number = 1; number <= kPhraseCount; ++number)
            phrases.insert(BrelMJSoundFun::getDefineSound(speaker.gender, std::to_string(number)));
        EXPECT_EQ(phrases, numbered(speaker.folder + "fix_msg_", 1, kPhraseCount));
        for (const std::string& phrase : phrases)
            SoundFun::Instance()->playEffect(phrase);
    }
}

TEST_F(BrelSounds, AnActionDrawsFromAllItsRecordings) {
    const std::pair<std::string, int> actions[] = {{"hu", 3}, {"gang", 3}, {"peng", 4}, {"chi", 4}, {"zimo", 2}};
    for (const Speaker& speaker : speakers) {
        BrelMJSoundFun::setPuTong(speaker.standard);
        for (const auto& action : actions) {
            // The set must match exactly: "zimo" has to yield its numbers 1 and 2 over repeated
            // calls, and no third.
            EXPECT_EQ(recordingsOf([&] { BrelMJSoundFun::playEffectByKind(speaker.gender, action.first); }),
                      numbered(speaker.folder + action.first, 1, action.second));
        }
    }
}

TEST_F(BrelSounds, TheMusicAndTheWarningHaveNoDialect) {
    // The other dialect is chosen on purpose, so a dialect folder in either path would show.
    BrelMJSoundFun::setPuTong(false);
    BrelMJSoundFun::playBackMusic("csmj.mp3");
    BrelMJSoundFun::playEffectEX("warning.mp3");
    EXPECT_EQ(engine::Audio::instance().music(), "GameBrelMJ/sound/csmj.mp3");
    EXPECT_THAT(audio.effects(), ElementsAre("GameBrelMJ/sound/warning.mp3"));

    BrelMJSoundFun::stopBackMusic();
    EXPECT_THAT(engine::Audio::instance().music(), IsEmpty());
}

} // namespace
