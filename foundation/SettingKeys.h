#pragma once

namespace setting_keys {

// The settings the game reads (docs/config.md). All are empty, or off, unless configured.
inline constexpr const char* kPluginAppKey = "plugin_app_key";        // plug-in SDK app key (32 hex digits)
inline constexpr const char* kPluginAppSecret = "plugin_app_secret";  // plug-in SDK app secret (16 hex digits)
inline constexpr const char* kServerClientId = "server_client_id";    // game-server client id
inline constexpr const char* kServerHashKey = "server_hash_key";      // key of the game-server request hash
inline constexpr const char* kServerBaseUrl = "server_base_url";      // game-server base address (https)
inline constexpr const char* kCaBundle = "ca_bundle";                 // CA bundle file for TLS verification
inline constexpr const char* kProbeUrl = "probe_url";                 // connectivity-probe address
inline constexpr const char* kTimeUrl = "time_url";                   // web-time address (https)
inline constexpr const char* kDebugGrants = "debug_grants";           // developer grants (bool, off)

}  // namespace setting_keys
