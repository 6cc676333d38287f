#include "platform/spooler/DevicePorts.h"

#include <gtest/gtest.h>

namespace kaldo {
namespace {

TEST(DevicePortsTest, SocketWithAddressIsStandardTcpIpPortWithBothValues) {
    const SpoolerPort port = PortFromDeviceUri("socket://10.0.0.5:9100");
    EXPECT_EQ(port.Name, "IP_10.0.0.5");
    EXPECT_EQ(port.Monitor, PortMonitor::StandardTcpIp);
    EXPECT_EQ(port.IPAddress, "10.0.0.5");
    EXPECT_EQ(port.HostName, "10.0.0.5");
    EXPECT_EQ(port.PortNumber, 9100);
}

TEST(DevicePortsTest, SocketWithHostNameLeavesIpAddressEmpty) {
    const SpoolerPort port = PortFromDeviceUri("socket://presslane.office.example");
    EXPECT_EQ(port.Name, "IP_presslane.office.example");
    EXPECT_EQ(port.HostName, "presslane.office.example");
    EXPECT_EQ(port.IPAddress, "");
    EXPECT_EQ(port.PortNumber, 9100);
}

TEST(DevicePortsTest, SocketWithIpv6LiteralKeepsAddressWithoutBrackets) {
    const SpoolerPort port = PortFromDeviceUri("socket://[fd00::5]:9101");
    EXPECT_EQ(port.Monitor, PortMonitor::StandardTcpIp);
    EXPECT_EQ(port.IPAddress, "fd00::5");
    EXPECT_EQ(port.PortNumber, 9101);
}

TEST(DevicePortsTest, LpdIsLprPortNamedServerColonQueue) {
    const SpoolerPort port = PortFromDeviceUri("lpd://printhost/office%20queue?reserve=none");
    EXPECT_EQ(port.Name, "printhost:office queue");
    EXPECT_EQ(port.Monitor, PortMonitor::Lpr);
    EXPECT_EQ(port.LprServer, "printhost");
    EXPECT_EQ(port.LprQueue, "office queue");
}

TEST(DevicePortsTest, IppDropsPortNumberAndOptions) {
    const SpoolerPort port = PortFromDeviceUri("ipp://10.0.0.7:631/ipp/print?waitjob=false");
    EXPECT_EQ(port.Name, "http://10.0.0.7/ipp/print");
    EXPECT_EQ(port.Monitor, PortMonitor::Http);
}

TEST(DevicePortsTest, EverySchemeOfInternetPrintingBecomesAnHttpPort) {
    EXPECT_EQ(PortFromDeviceUri("ipps://h.example/ipp/print").Name, "http://h.example/ipp/print");
    EXPECT_EQ(PortFromDeviceUri("http://h.example:8080/printers/q").Name,
              "http://h.example/printers/q");
    EXPECT_EQ(PortFromDeviceUri("https://h.example").Name, "http://h.example/");
}

TEST(DevicePortsTest, IppWithIpv6HostIsBracketed) {
    EXPECT_EQ(PortFromDeviceUri("ipp://[fd00::7]:631/ipp/print").Name,
              "http://[fd00::7]/ipp/print");
}

TEST(DevicePortsTest, IppDoesNotKeepCredentials) {
    EXPECT_EQ(PortFromDeviceUri("ipp://bob:secret@10.1.1.1/ipp").Name, "http://10.1.1.1/ipp");
}

TEST(DevicePortsTest, UsbPortNameStartsWithUsbAndMapsBackToTheDevice) {
    const SpoolerPort port =
        PortFromDeviceUri("usb://Kaldo/Presslane%203020?serial=X1%26Y&interface=1");
    EXPECT_EQ(port.Name, "USB:Kaldo/Presslane 3020?serial=X1%26Y&interface=1");
    EXPECT_EQ(port.Monitor, PortMonitor::Usb);

    const std::optional<UsbPortDevice> device = ParseUsbPortName(port.Name);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->Make, "Kaldo");
    EXPECT_EQ(device->Model, "Presslane 3020");
    EXPECT_EQ(device->Serial, "X1&Y");
    EXPECT_EQ(device->Interface, "1");
}

TEST(DevicePortsTest, UsbPortWithoutSerialHasEmptySerial) {
    const std::optional<UsbPortDevice> device =
        ParseUsbPortName(PortFromDeviceUri("usb://Kaldo/Presslane%203020").Name);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->Model, "Presslane 3020");
    EXPECT_EQ(device->Serial, "");
}

TEST(DevicePortsTest, WindowsUsbPortNamesAreNotDevicePorts) {
    EXPECT_FALSE(ParseUsbPortName("USB001").has_value());
    EXPECT_FALSE(ParseUsbPortName("USB:/model").has_value());
}

TEST(DevicePortsTest, ParallelDeviceNumberBecomesLptNumber) {
    EXPECT_EQ(PortFromDeviceUri("parallel:/dev/lp0").Name, "LPT1");
    EXPECT_EQ(PortFromDeviceUri("parallel:/dev/lp2").Name, "LPT3");
    EXPECT_EQ(PortFromDeviceUri("parallel:/dev/parport").Name, "LPT1");
    EXPECT_EQ(PortFromDeviceUri("parallel:/dev/lp0").Monitor, PortMonitor::Parallel);
}

TEST(DevicePortsTest, FileDeviceIsTheFilePort) {
    EXPECT_EQ(PortFromDeviceUri("file:///dev/null").Name, "FILE:");
}

TEST(DevicePortsTest, UnresolvedServiceAndOtherBackendsKeepTheirUriAndHaveNoMonitor) {
    const std::string service = "dnssd://Kaldo%20Presslane._ipp._tcp.local/?uuid=1";
    EXPECT_EQ(PortFromDeviceUri(service).Name, service);
    EXPECT_EQ(PortFromDeviceUri(service).Monitor, PortMonitor::None);
    EXPECT_EQ(PortFromDeviceUri("cups-pdf:/").Monitor, PortMonitor::None);
}

TEST(DevicePortsTest, MalformedUriHasNoMonitor) {
    EXPECT_EQ(PortFromDeviceUri("").Monitor, PortMonitor::None);
    EXPECT_EQ(PortFromDeviceUri("not a uri").Monitor, PortMonitor::None);
    EXPECT_EQ(PortFromDeviceUri("socket://").Monitor, PortMonitor::None);
}

TEST(DevicePortsTest, AddressLiteralsAreRecognised) {
    EXPECT_TRUE(IsAddressLiteral("192.168.1.20"));
    EXPECT_TRUE(IsAddressLiteral("fe80::1%eth0"));
    EXPECT_FALSE(IsAddressLiteral("printer.local"));
    EXPECT_FALSE(IsAddressLiteral("192.168.1"));
    EXPECT_FALSE(IsAddressLiteral(""));
}

} // namespace
} // namespace kaldo
