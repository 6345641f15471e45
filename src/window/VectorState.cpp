#include "window/VectorState.h"

namespace qorwin {

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void ZeroUpper() {
    __builtin_ia32_vzeroupper();
}

} // namespace

void ClearUpperVectorState() {
    // True only where the processor and the operating system both support AVX.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (avx)
        ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace qorwin
