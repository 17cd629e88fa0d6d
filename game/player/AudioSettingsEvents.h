// News from the save record for the sound: its music and sound switches changed, or a record came in
// with its own. The audio manager implements it; reached through Hook<AudioSettingsEvents>().
#pragma once

class AudioSettingsEvents {
public:
    // The music starts or stops by the record's switch.
    virtual void AudioSettingsChanged() = 0;

protected:
    ~AudioSettingsEvents() = default;
};
