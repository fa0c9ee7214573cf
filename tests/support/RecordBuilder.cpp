#include "RecordBuilder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrune::testing {

std::vector<unsigned char> Bytes(const SettingsRecord& r) {
    const unsigned char* p = RecordBytes(r);
    return {p, p + sizeof(SettingsRecord)};
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FixturePath(std::string_view name) {
    return std::string(KESTRUNE_FIXTURE_DIR) + "/" + std::string(name);
}

std::string Fixture(std::string_view name) {
    return ReadFileBytes(FixturePath(name));
}

void RecordingMessages::plain(std::string_view text) {
    messages.push_back({"plain", std::string(text), 0});
}
void RecordingMessages::information(std::string_view text, int helpTopic) {
    messages.push_back({"information", std::string(text), helpTopic});
}
void RecordingMessages::warning(std::string_view text, int helpTopic) {
    messages.push_back({"warning", std::string(text), helpTopic});
}

} // namespace kestrune::testing
