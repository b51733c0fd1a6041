// The persistent key-value store: small typed values (switches, account name, cached digests)
// that survive a restart. It lives in one file in FileUtils' writable folder; `flush` writes it to
// a temporary file and renames it over the old one, so a crash mid-write never loses the store.
// A corrupt or unreadable file is reported once and the store starts empty. Values never reach
// the log (some are account data). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static Settings& instance();
    ~Settings();

    // A getter answers its default when the key is missing or holds another kind of value;
    // numbers read as any numeric kind.
    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0.f);
    double getDouble(std::string_view key, double fallback = 0.0);
    std::string getString(std::string_view key, std::string_view fallback = {});
    bool contains(std::string_view key);

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes the store when it changed since it was read or last written. False when the file
    // could not be written (logged).
    bool flush();
    // Forgets unwritten changes and reads the file again.
    void reload();
    // The file behind the store: "settings.json" in the writable folder.
    std::string filePath() const;

private:
    Settings();
    struct Store;
    Store& store();
    std::unique_ptr<Store> m_store;
};

}  // namespace engine
