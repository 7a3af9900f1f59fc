#pragma once

namespace screens {

/// Registers the embedded Liberation Sans, which stands in for every face the control tables
/// name so the program looks the same on every desktop: the upright faces, and with `italic` the
/// italic ones too, which few texts use and are registered only when first asked for.
void registerTypeface(bool italic);

} // namespace screens
