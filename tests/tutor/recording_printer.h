/*
 * Plays the printer's part in a print run: the driver hands out contexts whose device appends each
 * text drawn to the driver's own list, while the other drawing calls leave no trace. Device and
 * driver share the list and the page counter by reference, so starting a page on the driver stamps
 * the texts that follow. Tests read the driver's fields after printing.
 */
#pragma once

// A printer for the printouts' tests that keeps what each page draws, in device pixels.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/printing.h"
#include "platform/device.h"
#include "platform/gdi.h"

namespace tutor_test {

// A printer that keeps what each page draws, in device pixels: 680 x 800, so that the page's
// 680 document units are one device pixel each.
struct Trace {
  int page;
  platform::Point p;
  std::string texte;
};

class PeripheriqueEnregistreur : public platform::Device {
 public:
  // Both references point into the driver that creates the device, so the driver must outlive its
  // contexts.
  explicit PeripheriqueEnregistreur(std::vector<Trace>& traces, int& page)
      : traces_(traces), page_(page) {}
  platform::DeviceCaps Caps() const override {
    platform::DeviceCaps c;
    c.technology = platform::DT_RASPRINTER;
    c.width_px = 680;
    // The expected rows in the tests rest on this height: with lines of 15, the usable part is 800
    // - 6 x 15 = 710.
    c.height_px = 800;
    c.dpi_x = c.dpi_y = 72;
    return c;
  }
  std::unique_ptr<platform::Device> CreateCompatible() const override {
    return platform::MakeNullDevice();
  }
  bool SelectBitmap(platform::DeviceContext&, platform::Hbitmap) override { return false; }
  void Polyline(platform::DeviceContext&, const platform::Point*, int) override {}
  void Polygon(platform::DeviceContext&, const platform::Point*, int) override {}
  void Rectangle(platform::DeviceContext&, const platform::Rect&) override {}
  void RoundRect(platform::DeviceContext&, const platform::Rect&, int, int) override {}
  void Ellipse(platform::DeviceContext&, const platform::Rect&) override {}
  void Arc(platform::DeviceContext&, const platform::Rect&, platform::Point, platform::Point) override {}
  platform::ColorRef SetPixel(platform::DeviceContext&, platform::Point, platform::ColorRef c) override {
    return c;
  }
  void Text(platform::DeviceContext&, platform::Point p, std::string_view t, int, int) override {
    // The view is copied, as its characters may be gone after the call. Text drawn one character
    // at a time gives one trace per character.
    traces_.push_back({page_, p, std::string(t)});
  }
  void PatBlt(platform::DeviceContext&, const platform::Rect&, std::uint32_t, platform::Hbrush) override {}
  void FocusRect(platform::DeviceContext&, const platform::Rect&) override {}
  void BitBlt(platform::DeviceContext&, const platform::Rect&, platform::DeviceContext&,
              platform::Point, std::uint32_t) override {}

 private:
  std::vector<Trace>& traces_;
  int& page_;
};

class ImprimanteEnregistreuse : public velmaris::PiloteImprimante {
 public:
  platform::Hdc CreeContexte() override {
    return platform::CreateDeviceDC(std::make_unique<PeripheriqueEnregistreur>(traces, page));
  }
  int DebutDocument(platform::Hdc, std::string_view t) override {
    titre = t;
    return 1;
  }
  int DebutPage(platform::Hdc) override {
    // Raised before the page draws, so the first page is 1 and the final value is the number of
    // pages started.
    ++page;
    return 1;
  }
  int FinPage(platform::Hdc) override { return 1; }
  int FinDocument(platform::Hdc) override {
    fini = true;
    return 1;
  }
  // Leaves fini false, which tells an abandoned document from a finished one.
  int AbandonDocument(platform::Hdc) override { return 1; }

  std::vector<Trace> traces;
  int page = 0;
  std::string titre;
  bool fini = false;
};

}  // namespace tutor_test
