/*
 * Holds typed settings as a JSON object in memory and saves them to one file in the writable
 * folder. Getters and setters go through store(), which loads the file on first use and again once
 * the folder has changed. Setters only change memory and mark the store dirty; the disk is written
 * by flush alone, which the destructor does not call.
 */
#include "engine/resources/Settings.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

struct Settings::Store {
    std::string folder;  // the writable folder the values were read from
    Json::Value values{Json::objectValue};
    // Set by the setters and by remove, even when the value stays the same; a successful flush
    // clears it.
    bool dirty = false;
};

namespace {

constexpr const char* kFileName = "settings.json";

Json::Value readStore(const fs::path& path) {
    std::error_code ec;
    // No file yet is what a first start looks like, so this case is not logged.
    if (!fs::exists(path, ec)) return Json::Value(Json::objectValue);
    std::ifstream in(path, std::ios::binary);
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    Json::Value root;
    std::string errors;
    // The root must be an object, since the look-ups and assignments by key work on JSON objects.
    if (!in || !Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) {
        log("settings file {} is unreadable; starting with empty settings", path.string());
        return Json::Value(Json::objectValue);
    }
    return root;
}

Json::Value jsonText(std::string_view text) {
    // Passing both ends takes the length from the view, which need not be NUL-terminated, and
    // keeps any NUL inside the text.
    return Json::Value(text.data(), text.data() + text.size());
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

// Defined here because unique_ptr needs the complete Store to destroy it, and the header only
// declares that type.
Settings::Settings() = default;
Settings::~Settings() = default;

std::string Settings::filePath() const {
    const std::string& folder = FileUtils::instance().writablePath();
    return folder.empty() ? std::string() : (fs::path(folder) / kFileName).string();
}

// The store follows the writable folder: a host (or a test) that points it elsewhere gets the
// settings kept there.
Settings::Store& Settings::store() {
    const std::string& folder = FileUtils::instance().writablePath();
    // Replacing the Store drops values that were set but not flushed, and references obtained from
    // earlier calls dangle.
    if (!m_store || m_store->folder != folder) {
        m_store = std::make_unique<Store>();
        m_store->folder = folder;
        if (!folder.empty()) m_store->values = readStore(filePath());
    }
    return *m_store;
}

void Settings::reload() {
    m_store.reset();
    store();
}

bool Settings::getBool(std::string_view key, bool fallback) {
    const Json::Value* v = store().values.find(key.data(), key.data() + key.size());
    return v && v->isBool() ? v->asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
    const Json::Value* v = store().values.find(key.data(), key.data() + key.size());
    if (!v || !v->isNumeric() || v->isBool()) return fallback;
    if (v->isInt()) return v->asInt();
    // Numbers that are not whole ints go through double: 3.7 gives 3 and -3.7 gives -3, while
    // 3000000000 is out of range and gives the fallback. NaN passes both range comparisons, so `d
    // != d` catches it.
    double d = v->asDouble();
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max() || d != d) return fallback;
    return static_cast<int>(d);
}

double Settings::getDouble(std::string_view key, double fallback) {
    const Json::Value* v = store().values.find(key.data(), key.data() + key.size());
    return v && v->isNumeric() && !v->isBool() ? v->asDouble() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) {
    return static_cast<float>(getDouble(key, fallback));
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const Json::Value* v = store().values.find(key.data(), key.data() + key.size());
    if (!v || !v->isString()) return std::string(fallback);
    const char* begin = nullptr;
    const char* end = nullptr;
    v->getString(&begin, &end);
    return std::string(begin, end);
}

bool Settings::contains(std::string_view key) {
    // True for a value of any kind, so a getter for another kind can still answer its fallback.
    return store().values.find(key.data(), key.data() + key.size()) != nullptr;
}

void Settings::setBool(std::string_view key, bool value) {
    Store& s = store();
    s.values[std::string(key)] = value;
    s.dirty = true;
}
void Settings::setInt(std::string_view key, int value) {
    Store& s = store();
    s.values[std::string(key)] = value;
    s.dirty = true;
}
void Settings::setFloat(std::string_view key, float value) {
    // Stored widened to double; getFloat narrows it back to the same float.
    setDouble(key, value);
}
void Settings::setDouble(std::string_view key, double value) {
    Store& s = store();
    s.values[std::string(key)] = value;
    s.dirty = true;
}
void Settings::setString(std::string_view key, std::string_view value) {
    Store& s = store();
    s.values[std::string(key)] = jsonText(value);
    s.dirty = true;
}
void Settings::remove(std::string_view key) {
    Store& s = store();
    s.values.removeMember(std::string(key));
    s.dirty = true;
}

bool Settings::flush() {
    Store& s = store();
    if (!s.dirty) return true;
    if (s.folder.empty()) {
        log("settings have no writable folder; not saved");
        return false;
    }
    fs::path path = filePath();
    fs::path temporary = path;
    // Appends to the file name, giving settings.json.tmp beside the target, so the rename stays
    // within one folder.
    temporary += ".tmp";
    std::error_code ec;
    fs::create_directories(s.folder, ec);

    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    builder["emitUTF8"] = true;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out << Json::writeString(builder, s.values) << '\n';
        // Closing writes out the buffer, so a full disk shows in the check below, before the old
        // file is replaced.
        out.close();
        if (!out) {
            log("settings could not be written to {}", temporary.string());
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        log("settings could not be saved as {}: {}", path.string(), ec.message());
        // Comes after the log line because remove overwrites `ec`. The store stays dirty, so a
        // later flush tries again.
        fs::remove(temporary, ec);
        return false;
    }
    s.dirty = false;
    return true;
}

}  // namespace engine
