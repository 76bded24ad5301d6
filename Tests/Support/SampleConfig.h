// A config file that is valid and names no server that answers.
#pragma once

#include <string>

/// The plaza's address and port, and the members given, as a JSON object.
std::string sampleScriptValues(const std::string& members = {});

/// The script values are a JSON object. Byte n is n + 1 in the send table, and n - 1 in the receive table.
std::string sampleConfig(const std::string& scriptValues = sampleScriptValues());
