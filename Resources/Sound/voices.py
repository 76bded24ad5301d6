"""What the players say at both tables. BrelMJSoundFun and XZDDSoundFun build the same file names.

The pinyin is written as it is spoken: 一 and 不 carry their changed tones, and so does a third tone before another.
"""

from Sound.speech import REGIONAL, STANDARD, call, sentence

# A card's key is its suit and its value. Here suit 1 is characters, 2 dots, 3 bamboo and 4 the honours.
NUMBERS = ("yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3")
SUITS = {1: "wan4", 2: "tong3", 3: "tiao2"}
HONOURS = ("dong1 feng1", "nan2 feng1", "xi1 feng1", "bei3 feng1", "hong2 zhong1", "fa1 cai2", "bai2 ban3")
CHANGED_TONES = {11: "yi2 wan4", 21: "yi4 tong3", 25: "wu2 tong3", 29: "jiu2 tong3", 31: "yi4 tiao2"}
CARDS = {
    **{10 * suit + value: f"{number} {name}"
       for suit, name in SUITS.items() for value, number in enumerate(NUMBERS, 1)},
    **dict(enumerate(HONOURS, 41)),
    **CHANGED_TONES,
}

# The XZDD table has a further recording of a card for each of these wordings.
OTHER_WORDINGS = {
    11: ("yao1 wan4",),  # 幺万
    12: ("liang3 wan4",),  # 两万
    13: ("da3 ge5 san1 wan4",),  # 打个三万
    14: ("da3 ge5 si4 wan4", "si4 wan4 lai2 le5"),  # 打个四万, 四万来了
    19: ("da3 ge5 jiu3 wan4",),  # 打个九万
    21: ("yi4 bing3", "da4 bing3", "yao1 tong3"),  # 一饼, 大饼, 幺筒
    22: ("er4 bing3", "yan3 jing4"),  # 二饼, 眼镜
    23: ("san1 bing3", "da3 ge5 san1 tong3"),  # 三饼, 打个三筒
    24: ("si4 bing3", "da3 ge5 si4 tong3"),  # 四饼, 打个四筒
    25: ("wu2 bing3", "mei2 hua1 wu2 tong3"),  # 五饼, 梅花五筒
    28: ("ba1 bing3",),  # 八饼
    29: ("jiu2 bing3", "da3 ge5 jiu2 tong3"),  # 九饼, 打个九筒
    31: ("yao1 ji1", "xiao3 ji1", "yi4 suo3"),  # 幺鸡, 小鸡, 一索
    32: ("er4 suo3", "liang3 tiao2", "da3 ge5 er4 tiao2", "er4 tiao2 lai2 le5"),  # 二索, 两条, …
    34: ("si4 suo3",),  # 四索
    36: ("liu4 suo3",),  # 六索
    38: ("ba1 suo3", "da3 ge5 ba1 tiao2", "ba1 tiao2 lai2 le5", "ba1 tiao2 bu2 yao4"),  # 八索, …, 八条不要
    39: ("jiu2 suo3",),  # 九索
}
# The woman lacks the last recording of these cards and actions.
MAN_HAS_ONE_MORE = {12, 22, 32, "anGang"}

CHOW = ("chi1", "wo3 chi1", "chi1 le5", "chi1 yi2 ge5")  # 吃, 我吃, 吃了, 吃一个
PUNG = ("peng4", "wo3 peng4", "peng4 le5", "peng4 yi2 ge5")
KONG = ("gang4", "wo3 gang4", "kai1 gang4")  # 杠, 我杠, 开杠
CONCEALED_KONG = ("an4 gang4", "wo3 an4 gang4", "lai2 ge5 an4 gang4")  # 暗杠, 我暗杠, 来个暗杠
WIN = ("hu2 le5", "wo3 hu2 la5", "hu2")  # 胡了, 我胡啦, 胡
SELF_DRAWN = ("zi4 mo1", "zi4 mo1 la5", "ha1 ha5, zi4 mo1")  # 自摸, 自摸啦, 哈哈，自摸

BREL_ACTIONS = {"chi": CHOW, "peng": PUNG, "gang": KONG, "hu": WIN, "zimo": SELF_DRAWN[:2]}
XZDD_ACTIONS = {"peng": PUNG, "gang": KONG, "anGang": CONCEALED_KONG, "hu": WIN, "zimo_other": SELF_DRAWN}

# The texts GameTalkTxt0 to 9 of Script/LumoScriptValueSame.xml.
PHRASES = (
    "da4 jia1 hao3, hen3 gao1 xing4 jian4 dao4 ge4 wei4",
    "kuai4 dian3 ba5, deng3 de5 huar1 dou1 xie4 le5",
    "bu4 hao3 yi4 si5, wo2 xiang3 yi2 xia4",
    "ni3 de5 pai2 da3 de5 tai4 hao3 le5",
    "jin1 tian1 shou3 qi4 zhen1 bu2 cuo4",
    "zen3 me5 you4 shi4 wo3 fang4 pao4",
    "bu2 yao4 zou3, zai4 lai2 yi4 ju2",
    "wang3 luo4 bu4 hao3, qing3 shao1 deng3",
    "he2 ni3 men5 da3 pai2 zhen1 yu2 kuai4",
    "wo3 yao4 xian1 zou3 le5, xia4 ci4 zai4 wan2",
)


def phrases(folder, speaker):
    for number, pinyin in enumerate(PHRASES, 1):
        yield f"{folder}/fix_msg_{number}.mp3", sentence(speaker, pinyin)


def brel_voices(folder, speaker):
    for key, name in CARDS.items():
        yield f"{folder}/mjt{key // 10}_{key % 10}.mp3", call(speaker, name)
    for kind, wordings in BREL_ACTIONS.items():
        for take, pinyin in enumerate(wordings):
            yield f"{folder}/{kind}{take + 1}.mp3", call(speaker, pinyin, take)
    yield from phrases(folder, speaker)


def xzdd_voices(gender, speaker):
    def recordings(stem, subject, wordings):
        if gender == "woman" and subject in MAN_HAS_ONE_MORE:
            wordings = wordings[:-1]
        for take, pinyin in enumerate(wordings):
            yield f"GameXZDD/sound/kesh_{gender}{stem}{take}.mp3", call(speaker, pinyin, take)

    for key, name in CARDS.items():
        yield from recordings(f"{key}_", key, (name, *OTHER_WORDINGS.get(key, ())))
    for kind, wordings in XZDD_ACTIONS.items():
        yield from recordings(f"_{kind}", kind, wordings)
    yield from phrases(f"GameXZDD/sound/putong/{gender}", speaker)


def outputs():
    for gender in ("man", "woman"):
        yield from brel_voices(f"GameBrelMJ/sound/putong/{gender}", STANDARD[gender])
        yield from brel_voices(f"GameBrelMJ/sound/changsha/{gender}", REGIONAL[gender])
        yield from xzdd_voices(gender, STANDARD[gender])
