/*
 * Gathers appended bytes in a buffer shared with the writer's thread and asks for one turn per
 * filled buffer. When the turn comes, `take` empties the buffer; if the append then fails, `fail`
 * sets the flag that makes Append drop whatever follows.
 */
#include "engine/storage/AppendFile.h"

#include <utility>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/FileWriter.h"

namespace engine {

AppendFile::AppendFile(std::string purpose, std::filesystem::path path) : purpose_(std::move(purpose)), path_(std::move(path)) {}

void AppendFile::Append(std::string_view bytes) {
    {
        std::lock_guard lock(pending_->mutex);
        if (pending_->failed) return;
        // Bytes still in the buffer mean a turn is on its way that will take these too: three
        // appends before it runs cost one turn.
        const bool turnAsked = !pending_->bytes.empty();
        pending_->bytes.append(bytes);
        if (turnAsked) return;
    }
    AskForTurn();
}

bool AppendFile::failed() const {
    std::lock_guard lock(pending_->mutex);
    return pending_->failed;
}

void AppendFile::AskForTurn() {
    auto take = [pending = pending_] {
        std::lock_guard lock(pending->mutex);
        return std::exchange(pending->bytes, {});
    };
    auto fail = [pending = pending_, purpose = purpose_, path = path_](const std::string& why) {
        {
            std::lock_guard lock(pending->mutex);
            if (pending->failed) return;
            pending->failed = true;
            pending->bytes.clear();
        }
        Log::Error(Format("{0}: could not append to {1}: {2}; nothing more is written there", purpose, path.string(), why));
    };
    FileWriter::Shared().Append(path_, std::move(take), std::move(fail));
}

} // namespace engine
