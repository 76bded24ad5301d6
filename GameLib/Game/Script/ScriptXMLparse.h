// Reads a file of script values into the store:
//
//     <ScriptValueInt Key="Port" Value="8300"/>        also ...Float, ...Str, ...Point and ...Size
//     <ReplaceStr Key="Title" Value="..."/>            overwrites a text
//     <LoadPic Texture="..."/>  <LoadFrames ListFile="..." ImgFile="..."/>
#pragma once

#include "Engine/Storage/XmlReader.h"

class ScriptXMLparse : private engine::XmlDelegate {
public:
    /// Does all the work. A file that is missing or broken is logged and changes nothing.
    explicit ScriptXMLparse(std::string_view file);

    /// False when the file could not be read; the log has named it.
    bool isWhole() const { return m_whole; }

private:
    bool m_whole = false;

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;
};
