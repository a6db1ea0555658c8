/*
 * Answers for a handle through the ticket its copies share, which leads to the load. Status, error
 * and result are read from the load, while releasing, listening and waiting go to the AssetSystem
 * and do nothing when liveSystem gives null.
 */
#include "engine/assets/AssetHandle.h"

#include "engine/assets/AssetSystem.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

AssetStatus AssetHandleBase::status() const { return IsValid() ? ticket_->load->status : AssetStatus::None; }

const std::string& AssetHandleBase::error() const {
    // Gives the returned reference something lasting to refer to when there is no valid load.
    static const std::string none;
    return IsValid() ? ticket_->load->error : none;
}

void AssetHandleBase::Release() {
    if (!ticket_) return;
    // The flag is in the shared ticket, so releasing a second copy warns instead of giving back
    // the reference twice.
    if (ticket_->released) {
        Log::Warning(Format("Asset {0} was released twice", ticket_->load->description));
        return;
    }
    ticket_->released = true;
    if (AssetSystem* system = ticket_->load->liveSystem()) system->Release(*ticket_->load);
}

SequenceAwaiter AssetHandleBase::operator co_await() const {
    // The ticket is captured by value, so the wait can outlive the handle it came from.
    return Until([ticket = ticket_] { return !ticket || ticket->released || ticket->load->isDone(); });
}

std::shared_ptr<void> AssetHandleBase::erasedResult() const {
    return status() == AssetStatus::Succeeded ? ticket_->load->asset : nullptr;
}

void AssetHandleBase::AddListener(const Object& owner, std::function<void()> listener) const {
    if (!IsValid()) {
        Log::Warning("A completion listener was added to an empty or released asset handle; it will not run");
        return;
    }
    if (AssetSystem* system = ticket_->load->liveSystem())
        system->AddListener(ticket_->load, {owner.lifetime(), std::move(listener)});
}

void AssetHandleBase::Wait() const {
    if (!IsValid()) return;
    if (AssetSystem* system = ticket_->load->liveSystem()) system->Wait(ticket_->load);
}

} // namespace engine
