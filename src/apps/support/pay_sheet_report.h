#pragma once
// PaySheetReport: the printed pay sheet of one or more machines, as text or JSON.
#include <iosfwd>
#include <string>
#include <vector>

#include "slots/machine_model.h"
#include "slots/pay_sheet.h"

namespace app {

class PaySheetReport {
public:
    struct Machine {
        std::string theme;
        game::MachineModel model;
        game::PaySheet sheet;
        double seconds = 0;  // time to measure the reels and compute the sheet
    };

    explicit PaySheetReport(std::vector<Machine> machines) : machines_(std::move(machines)) {}

    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out) const;

private:
    std::vector<Machine> machines_;
};

}  // namespace app
