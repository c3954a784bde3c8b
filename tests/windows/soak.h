// How long the soaks run: CI runs a tenth of the full length, RUK_SOAK_SCALE=1 all of it.
#pragma once

#include <QtGlobal>

namespace gametest {

inline double soakScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("RUK_SOAK_SCALE").toDouble(&ok);
    return ok && scale > 0 ? scale : 0.1;
}

} // namespace gametest
