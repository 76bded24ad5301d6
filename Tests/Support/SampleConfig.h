// A config file that is valid and names no server that answers.
#pragma once

#include <string>

/// The script values are a JSON object. Byte n is n + 1 in the send table, and n - 1 in the receive table.
std::string sampleConfig(const std::string& scriptValues = R"({"address": "127.0.0.1", "Port": 1})");
