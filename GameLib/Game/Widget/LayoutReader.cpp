/*
 * Reads a layout file through the callbacks of the XML reader. Files named inside it are read by
 * further readers during those callbacks, and the shared failure count and stop mark carry a fault
 * through all of them.
 */
#include "GameLib/Game/Widget/LayoutReader.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"

#include <set>
#include <utility>

int LayoutReader::s_failedReads = 0;
std::optional<int> LayoutReader::s_stopsAfter;

bool LayoutReader::read(const std::string& file, Faults faults) {
    static std::set<std::string> openFiles;
    const int failedBefore = s_failedReads;
    // Only the outermost stopping read sets the mark. It remembers the empty value and restores
    // that at the end; nested reads restore the mark they found.
    const std::optional<int> stoppedAfter =
        faults == Faults::StopReading && !s_stopsAfter ? std::exchange(s_stopsAfter, failedBefore) : s_stopsAfter;

    const std::string path = utility::FullPath(file);
    if (!openFiles.insert(path).second) {
        engine::logError("%s includes itself", file.c_str());
        ++s_failedReads;
    } else {
        if (!engine::readXmlFile(path, *this)) ++s_failedReads;
        openFiles.erase(path);
    }
    s_stopsAfter = stoppedAfter;
    return s_failedReads == failedBefore;
}

void LayoutReader::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    // Counts the depth inside a skipped element, so its end tags never reach closeElement().
    if (m_skippedDepth > 0 || hasStopped() || !openElement(name, attributes)) ++m_skippedDepth;
}

void LayoutReader::endElement(std::string_view /*name*/) {
    if (m_skippedDepth > 0)
        --m_skippedDepth;
    else
        closeElement();
}

bool LayoutReader::hasStopped() {
    return s_stopsAfter && s_failedReads != *s_stopsAfter;
}
