// coloring/thumbnails/SpriteMetaDataHandler.cpp
#include "coloring/thumbnails/SpriteMetaDataHandler.h"
#include "app/foundation/extensions/DateTimeExtension.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"

namespace ColoringGames {
namespace {

// Text that is empty or does not parse is the empty list (the parse logs why).
SpriteMetaDataHandler::SpriteMetaDataDB Parse(const std::string& text) {
    auto read = engine::JsonRecord::FromJson<SpriteMetaDataHandler::SpriteMetaDataDB>(text);
    // The value is moved out only after a successful read; otherwise callers get a fresh empty
    // list and need no error path.
    return read.ok ? std::move(read.value) : SpriteMetaDataHandler::SpriteMetaDataDB{};
}

}  // namespace

void SpriteMetaDataHandler::SpriteMetaDataDB::AddEntry(const std::string& name) {
    const int64_t now = Library::Extensions::DateTimeExtension::Now();
    for (MetaData& entry : metaDatas) {
        if (entry.name == name) {
            // Stamping in place keeps names unique and the order unchanged, which TimeStampOf
            // relies on when it stops at the first match.
            entry.timestamp = now;
            return;
        }
    }
    metaDatas.push_back({name, now});
}

void SpriteMetaDataHandler::Init() {
    if (!engine::Prefs::HasKey(PlayerPrefKey)) engine::Prefs::SetString(PlayerPrefKey, "");
}

void SpriteMetaDataHandler::AddMetaData(const std::string& fileName) {
    Init();
    // The whole record is read, changed and written back, so a stamp costs a parse and a disk
    // flush however small the change.
    SpriteMetaDataDB db = Parse(GetPlayerPrefsString());
    db.AddEntry(fileName);
    SavePlayerPrefsString(engine::JsonRecord::ToJson(db));
}

std::string SpriteMetaDataHandler::GetPlayerPrefsString() { return engine::Prefs::GetString(PlayerPrefKey); }

void SpriteMetaDataHandler::SavePlayerPrefsString(const std::string& data) {
    engine::Prefs::SetString(PlayerPrefKey, data);
    engine::Prefs::Save();
}

std::vector<SpriteMetaDataHandler::MetaData> SpriteMetaDataHandler::GetMetaData() {
    return Parse(GetPlayerPrefsString()).metaDatas;
}

// The caller passes the parsed entries so that a sort parses the record once and not per picture.
// The 0 for an unknown name puts it last in a newest-first order: with a = 100 and b = 200
// stamped, the pictures c, a, b sort to b, a, c.
int64_t SpriteMetaDataHandler::TimeStampOf(const std::vector<MetaData>& entries, const std::string& name) {
    for (const MetaData& entry : entries)
        if (entry.name == name) return entry.timestamp;
    return 0;
}

}  // namespace ColoringGames
