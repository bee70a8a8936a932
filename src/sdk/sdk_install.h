#pragma once
// The SDK's own start-up step: the phone's Java SDK bridge as the facade's
// Android factory.
namespace Sdk {

// offDevice: use the Java SDK off the phone too (the desktop's --java-sdk).
void InstallJavaSdk(bool offDevice);

}  // namespace Sdk
