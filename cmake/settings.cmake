# The build settings. Override one with -D, for example: cmake --preset release -DLUMENTIDE_SAVE_KEY=...
#
# Each becomes a constant of the given name in the generated header "BuildSettings.h".

# Archives
lumentide_text_setting(LUMENTIDE_SAVE_KEY kSaveKey "tide-pool-keeps-all" "Cipher key of the save file")
lumentide_text_setting(LUMENTIDE_CONFIG_KEY kConfigKey "lantern-on-a-low-tide." "Cipher key of the configuration")

# Textures
lumentide_setting(LUMENTIDE_TEXTURE_ENCRYPTION bool kGameTextureEncrptionEnable true "Encipher the textures")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_1 unsigned kGameTexturePvrSecretKey1 0x4c756d65 "Texture key, first part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_2 unsigned kGameTexturePvrSecretKey2 0x9e21b7d3 "Texture key, second part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_3 unsigned kGameTexturePvrSecretKey3 0x5a0f63c8 "Texture key, third part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_4 unsigned kGameTexturePvrSecretKey4 0xd184e72b "Texture key, fourth part")

# The system font, and the one that stands in for the characters it lacks
lumentide_text_setting(LUMENTIDE_SYSTEM_FONT kSystemFontFile "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
                       "Font of system labels")
lumentide_text_setting(LUMENTIDE_FALLBACK_FONT kFallbackFontFile "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
                       "Font of Chinese in system labels")

# Servers, each as "host" or "host:port". Where one is empty, the Java layer's loopback server stands in.
lumentide_text_setting(LUMENTIDE_FIRST_TIME_HOST kFirstTimeHost "" "First time server")
lumentide_text_setting(LUMENTIDE_SECOND_TIME_HOST kSecondTimeHost "" "Second time server, by default on port 8080")
lumentide_text_setting(LUMENTIDE_FEATURED_HOST kFeaturedGamesHost "" "Server of the featured-games list")

# The game in the store
lumentide_text_setting(LUMENTIDE_STORE_APP_ID kStoreAppID "com.zentar.Lumentide" "The game's own store id")
lumentide_text_setting(LUMENTIDE_STORE_URL kStoreWebAddress "https://store.example" "The store's web address")
lumentide_text_setting(LUMENTIDE_SUPPORT_ADDRESS kSupportAddress "support@lumentide.example" "Where support mail goes")
lumentide_text_setting(LUMENTIDE_AD_KIT_KEY kAdKitKey "driftwood-postcard" "Cipher key of the cross-promotion cache")

# What the Java layer asks for. An empty one means that the service is not configured.
lumentide_text_setting(LUMENTIDE_BANNER_ID kDefaultAdmobBannerID "" "Banner ad unit")
lumentide_text_setting(LUMENTIDE_INTERSTITIAL_ID kDefaultAdmobInterstitialID "" "Interstitial ad unit")
lumentide_text_setting(LUMENTIDE_CHARTBOOST_APP_ID kChartboostAppID "" "Interstitial network: app id")
lumentide_text_setting(LUMENTIDE_CHARTBOOST_APP_SECRET kChartboostAppSecret "" "Interstitial network: signature")
lumentide_text_setting(LUMENTIDE_VUNGLE_APP_ID kVungleAppID "" "Video network: app id")
lumentide_text_setting(LUMENTIDE_ADCOLONY_APP_ID kAdColonyAppID "" "Second video network: app id")
lumentide_text_setting(LUMENTIDE_ADCOLONY_ZONE_ID kAdColonyZoneID "" "Second video network: zone")
lumentide_text_setting(LUMENTIDE_STORE_PUBLIC_KEY kGooglePlayIABBase64Key "" "Key that verifies purchases, in Base64")
lumentide_text_setting(LUMENTIDE_STORE_PAYLOAD_KEY kGooglePlayIABPaySecretKey "" "Key of the purchase payload")
lumentide_text_setting(LUMENTIDE_YOUMI_APP_ID kYouMiAppID "" "YouMi wall: app id")
lumentide_text_setting(LUMENTIDE_YOUMI_APP_SECRET kYouMiAppSecret "" "YouMi wall: secret")
lumentide_text_setting(LUMENTIDE_TAPJOY_APP_ID kTapjoyAppID "" "Tapjoy wall: app id")
lumentide_text_setting(LUMENTIDE_TAPJOY_APP_SECRET kTapjoyAppSecret "" "Tapjoy wall: secret")
lumentide_text_setting(LUMENTIDE_LIMEI_UNIT_ID kLiMeiWallUnitID "" "LiMei wall: unit")
lumentide_text_setting(LUMENTIDE_WAPS_APP_ID kWapsAppID "" "Waps wall: app id")
lumentide_text_setting(LUMENTIDE_WECHAT_APP_ID kWechatAppID "" "Messaging app id of the share kit")
lumentide_text_setting(LUMENTIDE_APP_LINK kFacebookAppLink "https://lumentide.example/play" "Link in invitations")
