// What the readers of skin and scene files share: files that name further files, and elements that are passed over.
#pragma once

#include "Engine/Storage/XmlReader.h"

#include <optional>

class LayoutReader : private engine::XmlDelegate {
public:
    /// What becomes of the rest when a file that another names cannot be read.
    enum class Faults {
        ReadOn,
        /// Nothing more is read, in any of the files: for a read whose failure ends the run, and whose rest would
        /// only add the faults that follow from the first.
        StopReading,
    };

    /// A file that is being read already, further up, is refused with one log line. False when the file, or one that
    /// it names, could not be read whole; the log has said which.
    bool read(const std::string& file, Faults faults = Faults::ReadOn);

protected:
    /// False skips the element with all that it holds; closeElement() is then not called for it.
    virtual bool openElement(std::string_view name, const engine::XmlAttributes& attributes) = 0;
    virtual void closeElement() = 0;

private:
    void startElement(std::string_view name, const engine::XmlAttributes& attributes) final;
    void endElement(std::string_view name) final;

    static bool hasStopped();

    /// Failed reads of this process, of files read at any depth: those that a file names are read by readers of their
    /// own, from inside its elements. Files are read on the main thread only.
    static int s_failedReads;
    /// During a read that stops at a fault, the failed reads before it.
    static std::optional<int> s_stopsAfter;

    int m_skippedDepth = 0;
};
