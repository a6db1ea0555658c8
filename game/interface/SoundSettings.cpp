/*
 * Switches a mixer group by writing a decibel value to its exposed parameter; a false result from
 * SetFloat is how an unknown name is noticed.
 */
#include "game/interface/SoundSettings.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"

void SoundSettings::MixGroupEnabled(const std::string& mixGroupName, bool enabled) {
    if (!mix) {
        engine::Log::Error(engine::Format("No audio mixer to set '{0}' on", mixGroupName));
        return;
    }
    if (!mix->SetFloat(mixGroupName, enabled ? kOnDecibels : kOffDecibels))
        engine::Log::Error(engine::Format("Audio mixer '{0}' has no parameter '{1}'", mix->name(), mixGroupName));
}
