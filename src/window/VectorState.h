#pragma once
// Qt's code (its string conversions and its raster drawing, in the Qt 6.4 of Debian 12) can
// return with the upper halves of the AVX registers still in use. Until they are cleared, every
// call into the C maths library pays the processor's penalty for mixing SSE and AVX code: a log
// took about 130 ns instead of 4 on the AVX-512 Xeon measured, and the curve view takes log10 of
// the frequency of every point it draws. Clearing them before such work costs one instruction;
// on processors without AVX it does nothing.
namespace qorwin {

void ClearUpperVectorState();

} // namespace qorwin
