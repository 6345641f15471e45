#pragma once
// The baffle-step loss of a flat baffle: a first-order shelf from full level far above the step
// to half the pressure (-6.02 dB) far below it.
namespace qor {

class BaffleStep {
  public:
    // The shelf of a baffle this many metres wide: B(f) = (f1 + j f) / (2 f1 + j f) with
    // f1 = f3 / sqrt(2) and f3 = 115 / width Hz, where the loss is 3.01 dB. The width must be
    // above 0.
    explicit BaffleStep(double widthMetres);

    double LevelDecibels(double frequency) const; // 20 log10 |B(f)|
    double PhaseDegrees(double frequency) const;  // arg B(f), e^{jwt}: leading, 0 to 19.5
    double StepFrequency() const { return f3_; }

  private:
    double f3_;
    double f1_;
};

} // namespace qor
