/*
 * Creates the script value store on first use and empties it.
 */
#include "GameLib/Game/Script/ScriptData.h"

ScriptDataManager* ScriptDataManager::getInterface() {
    if (!s_pInterface) s_pInterface = new ScriptDataManager;
    return s_pInterface;
}

void ScriptDataManager::clear() {
    m_values = {};
}
