#include "engine/storage/AppendFile.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

AppendFile::AppendFile(std::string purpose, std::filesystem::path path) : purpose_(std::move(purpose)), path_(std::move(path)) {}

bool AppendFile::Append(std::string_view bytes) {
    if (failed_) return false;
    std::string why;
    if (Files::TryAppend(path_, bytes, why)) return true;
    failed_ = true;
    Log::Error(Format("{0}: could not append to {1}: {2}; nothing more is written there", purpose_, path_.string(), why));
    return false;
}

} // namespace engine
