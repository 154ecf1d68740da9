/*
 * Chooses the order for sound names in the by-sound report: locale collation when
 * VELMAR_LOCALE_COLLATION is defined, otherwise ASCII case-insensitive.
 */
#include "cli/SoundOrder.h"

#if defined(VELMAR_LOCALE_COLLATION)
#include "analysis/window/SoundCollation.h"
#endif

namespace velmar::cli {

KeyLess SoundOrder() {
#if defined(VELMAR_LOCALE_COLLATION)
    return LocaleKeyLess();
#else
    return AsciiCaseInsensitiveLess;
#endif
}

}  // namespace velmar::cli
