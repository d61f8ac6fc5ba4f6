// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "FuzzTarget.h"
#include "ReadChecks.h"

using namespace zuppix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::Verdict(ReadChecks::HistoryFile(fuzz::Folder(), fuzz::Bytes(data, size)));
}
