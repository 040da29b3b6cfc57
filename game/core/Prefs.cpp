/*
 * Forwards each read and write to the bound store, testing the pointer on that same call, so a
 * Bind made later takes effect at the next access.
 */
#include "game/core/Prefs.h"

#include "engine/io/SettingsStore.h"

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return store_ ? store_->GetInt(key, defaultValue) : defaultValue;
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return store_ ? store_->GetFloat(key, defaultValue) : defaultValue;
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default arrives as a view, so the unbound branch copies it into a string the caller
    // owns.
    return store_ ? store_->GetString(key, defaultValue) : std::string(defaultValue);
}
bool Prefs::HasKey(std::string_view key) {
    return store_ && store_->HasKey(key);
}
void Prefs::SetInt(std::string_view key, int value) {
    if (store_) store_->SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    if (store_) store_->SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    if (store_) store_->SetString(key, value);
}
