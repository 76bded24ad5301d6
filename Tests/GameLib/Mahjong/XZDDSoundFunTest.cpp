/*
 * Checks which sound files the game asks for when a card, an action, a phrase or music is played.
 * Most tests hand a call to recordingsOf and compare the names it gathers with the numbered set
 * that voices builds; the others read the audio record directly or compare a returned path.
 */
#include "GameLib/Game/Game/XZDD/XZDDSoundFun.h"

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "Tests/Support/SoundTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMan = 0;
constexpr int kWoman = 1;

class XZDDSounds : public SoundTest {
protected:
    // The numbers start at zero, so a count of 2 stands for the recordings 0 and 1.
    static Names voices(const std::string& stem, int count) {
        return numbered("GameXZDD/sound/kesh_" + stem, 0, count - 1);
    }

    Names recordingsOfCard(int gender, int card) {
        return recordingsOf([=] { XZDDSoundFun::playCardByGender(gender, card); });
    }
};

TEST_F(XZDDSounds, ACardDrawsFromTheRecordingsOfItsGender) {
    // The first digit of a name is not the card's colour digit: 0x1_ gives 1, 0x0_ gives 2, 0x2_
    // gives 3 and 0x3_ gives 4, so card 0x05 is recorded as 25.
    EXPECT_EQ(recordingsOfCard(kMan, 0x13), voices("man13_", 2));
    EXPECT_EQ(recordingsOfCard(kWoman, 0x05), voices("woman25_", 3));
    EXPECT_EQ(recordingsOfCard(kWoman, 0x22), voices("woman32_", 4));
    EXPECT_EQ(recordingsOfCard(kMan, 0x22), voices("man32_", 5));
    // A gender other than 0 and 1 falls back on the woman's voice.
    EXPECT_EQ(recordingsOfCard(2, 0x17), voices("woman17_", 1));
    EXPECT_EQ(recordingsOfCard(kMan, 0x35), voices("man45_", 1));
    // 0x1A has no face value from 1 to 9 and stays silent.
    EXPECT_THAT(recordingsOfCard(kMan, 0x1A), IsEmpty());
}

TEST_F(XZDDSounds, BothGendersHaveEveryCardAndPhrase) {
    for (const int gender : {kMan, kWoman}) {
        for (int kind = 0; kind < MAX_INDEX; ++kind)
            EXPECT_FALSE(recordingsOfCard(gender, mahjong::cardOf(kind)).empty()) << kind;
        for (int number = 1; number <= kPhraseCount; ++number)
            SoundFun::Instance()->playEffect(XZDDSoundFun::getDefineSound(gender, std::to_string(number)));
    }
}

TEST_F(XZDDSounds, AnActionDrawsFromTheRecordingsOfItsGender) {
    // The counts are kept by gender because they can differ: anGang has three recordings for a man
    // and two for a woman.
    const struct {
        std::string name;
        int man;
        int woman;
    } actions[] = {{"hu", 3, 3}, {"zimo_other", 3, 3}, {"peng", 4, 4}, {"gang", 3, 3}, {"anGang", 3, 2}};
    for (const auto& action : actions) {
        EXPECT_EQ(recordingsOf([&] { XZDDSoundFun::playEffectByGender(kMan, action.name); }),
                  voices("man_" + action.name, action.man));
        EXPECT_EQ(recordingsOf([&] { XZDDSoundFun::playEffectByGender(kWoman, action.name); }),
                  voices("woman_" + action.name, action.woman));
    }
}

TEST_F(XZDDSounds, PhrasesReadTheGenderTheOtherWayRoundAndHaveOneDialect) {
    XZDDSoundFun::setPuTong(false);
    // Here 1 is the man, while cards and actions take 0 for him. The path stays under putong even
    // though that dialect was just switched off.
    EXPECT_EQ(XZDDSoundFun::getDefineSound(1, "7"), "GameXZDD/sound/putong/man/fix_msg_7.mp3");
    EXPECT_EQ(XZDDSoundFun::getDefineSound(0, "3"), "GameXZDD/sound/putong/woman/fix_msg_3.mp3");
}

TEST_F(XZDDSounds, EffectsGoByTheirBareNames) {
    using Sound = XZDDSoundFun;
    for (const auto effect : {Sound::kEffectChi, Sound::kEffectDaHu, Sound::kEffectFangPao, Sound::kEffectGang,
                              Sound::kEffectLiuJu, Sound::kEffectPeng, Sound::kEffectZiMo})
        Sound::playEffectEX(effect);
    EXPECT_THAT(audio.effects(), ElementsAre("EX_chi.mp3", "EX_dahu.mp3", "EX_fangpao.mp3", "EX_gang.mp3",
                                             "EX_liuju.mp3", "EX_peng.mp3", "EX_zimo.mp3"));
}

TEST_F(XZDDSounds, TheHomeScreenAndTheTableEachHaveTheirMusic) {
    XZDDSoundFun::playBackMusic("homeMusic.mp3");
    XZDDSoundFun::playBackMusic("csmj.mp3");
    EXPECT_THAT(audio.music(), ElementsAre("GameXZDD/sound/homeMusic.mp3", "GameXZDD/sound/csmj.mp3"));

    XZDDSoundFun::stopBackMusic();
    EXPECT_THAT(engine::Audio::instance().music(), IsEmpty());
}

} // namespace
