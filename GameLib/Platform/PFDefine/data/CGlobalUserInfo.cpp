#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"

constinit CGlobalUserInfo CGlobalUserInfo::m_instance;

void CGlobalUserInfo::setScores(SCORE score, SCORE insure) {
    m_userData.lUserScore = score;
    m_userData.lUserInsure = insure;
    m_insureInfo = {score, insure};
}

void CGlobalUserInfo::upPlayerInfo() {
    if (m_pSink) m_pSink->upPlayerInfo();
}

void CGlobalUserInfo::LoginSucess() {
    if (m_pSink) m_pSink->LoginSucess();
}
