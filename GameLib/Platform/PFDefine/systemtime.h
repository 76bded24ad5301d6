// A date and a time of day, as the servers send them.
#pragma once

#include "GameLib/Platform/PFDefine/Text.h"
#include "GameLib/Platform/PFDefine/Types.h"

#include <cstddef>

#pragma pack(push, 1)
struct systemtime {
    WORD wYear = 0;
    WORD wMonth = 0; ///< From 1.
    // Stands between month and day on the wire, which is why wDay lies at offset 6. Moving it
    // beside the time fields would break the layout.
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;

    template <class... Values>
    static std::string toString(Values... values) {
        return joinedText(values...);
    }
    static std::string paseInt(int value, int width) { return zeroPadded(value, width); }

    /// On two lines: "2016-03-05" and "08:09:10".
    std::string toString1() const {
        // The year goes in unpadded, the other parts with two digits. The weekday and the
        // milliseconds are left out, so times within the same second give equal texts.
        return toString(wYear, '-', paseInt(wMonth, 2), '-', paseInt(wDay, 2), '\n', paseInt(wHour, 2), ':',
                        paseInt(wMinute, 2), ':', paseInt(wSecond, 2));
    }
};
#pragma pack(pop)
static_assert(sizeof(systemtime) == 16 && offsetof(systemtime, wDay) == 6);
