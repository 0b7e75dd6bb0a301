#pragma once

#include "device/Store.h"

namespace vevizir::inline service {

// The store's name for a coin or token package.
std::string productIdOf(int currencyPackageId);
// 0 for a product that is no such package.
int currencyPackageIdOf(const device::Purchase& purchase);

// The receipts of the purchases that are paid for but not yet answered by the game server. They are kept in the
// encrypted store, so that neither a lost connection nor the end of the program loses one.
class KeptReceipts {
public:
    // Oldest first. Throws a Failure when they cannot be read just now.
    static std::vector<device::Purchase> all();
    // Whether it is written (see writeFile); a disk that refuses, or receipts that cannot be read, are logged.
    static bool keep(const device::Purchase& purchase);
    // False when the receipts cannot be read, which is logged.
    static bool isKept(const std::string& orderId);
    static void forget(const std::string& orderId);
    // Whether the receipts can be read, and the disk takes a write, just now.
    static bool canKeep();
};

} // namespace vevizir::inline service
