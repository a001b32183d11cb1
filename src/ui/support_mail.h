#pragma once

/// Whether the settings name a support address.
bool CanSendEmail();
/// Opens a mail to support that names the game's version and the device.
void SendEmail();
