/*
 * Checks two probes used when choosing a renderer: softwareGl tells a software rasteriser from a
 * hardware driver by its GL renderer string, and an empty string is not taken as software;
 * gpuDevice looks in a device folder for a graphics device.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"

TEST(Renderer, SoftwareRasterisersAreKnownByTheirGlNames) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                           "Mesa DRI swrast", "Google SwiftShader"})
    EXPECT_TRUE(display::softwareGl(name)) << name;
  for (const char* name : {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
                           "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)"})
    EXPECT_FALSE(display::softwareGl(name)) << name;
}

// GL is tried only where a graphics device is: a DRI folder or NVIDIA's own node.
TEST(Renderer, AGraphicsDeviceIsADriFolderOrNvidiasNode) {
  ScratchDir none, dri, nvidia, others;
  dri.mkdir("dri");
  nvidia.write("nvidia0", "");
  others.write("null", "");
  others.write("nvidiactl", "");
  // An empty folder, one holding only null and nvidiactl entries, and a missing folder have none;
  // a dri subfolder or an nvidia0 entry does.
  EXPECT_FALSE(display::gpuDevice(none.path()));
  EXPECT_TRUE(display::gpuDevice(dri.path()));
  EXPECT_TRUE(display::gpuDevice(nvidia.path()));
  EXPECT_FALSE(display::gpuDevice(others.path()));
  EXPECT_FALSE(display::gpuDevice(none / "missing"));
}
