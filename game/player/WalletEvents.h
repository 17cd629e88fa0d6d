// News from the save record for the wallet's display: the loot held or the experience changed. The top
// bar implements it; reached through Hook<WalletEvents>().
#pragma once

class WalletEvents {
public:
    virtual void WalletChanged() = 0;

protected:
    ~WalletEvents() = default;
};
