/*
 * Holds the blank-text test and the log messages for the JsonRecord templates, which keeps the
 * logging header out of theirs.
 */
#include "engine/storage/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::JsonRecord::detail {

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since the search finds nothing.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void ReportWrongFields(const std::vector<std::string>& fields) {
    std::string list;
    for (const std::string& f : fields) list += (list.empty() ? "" : ", ") + f;
    Log::Warning(Str("JsonRecord: wrong type for ", list, "; kept the defaults"));
}

void ReportParseError(const std::string& error) { Log::Warning(Str("JsonRecord: cannot read the record: ", error)); }

}  // namespace engine::JsonRecord::detail
