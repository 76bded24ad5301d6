// WeChat Pay's flat XML: one root, and one element under it for each value.
#pragma once

#include <string>

/// The text of the first such element; empty when there is none.
std::string getPayForKey(const std::string& key, const std::string& xml);

/// The XML with that element's text set, the element being appended if need be.
std::string setPayForKey(const std::string& key, const std::string& value, const std::string& xml);
