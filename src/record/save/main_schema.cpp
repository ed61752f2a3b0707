// The layout of MainCont0.xml to MainCont7.xml. Tags are the file format, misspelt or not.

#include "record/save/forms.h"

namespace veyloran::save {
namespace {

using R = SavedRecord;

/// The flags of one hero group, as a part.
auto OfGroup(PerHero<bool> R::*member, int group) {
  // Taking the record as auto& lets one accessor serve both printing, from a const record, and
  // parsing, which needs a span it can write to. The span starts at the ordinal of the group's
  // hero 0 and runs for RoleNum[group] flags, so it relies on the heroes of a group lying side by
  // side in PerHero.
  return [=](auto& record) {
    return std::span((record.*member).values).subspan(HeroId{group, 0}.Ordinal(), RoleNum[group]);
  };
}

/// "0_5:2".
struct PendingSkin {
  static std::string Print(HeroLook look) { return fmt::format("{}:{}", look.hero.ToString(), look.skin); }
  // The colon becomes an underscore so that Plain can read the whole look in one go: "0_5:2" is
  // parsed as "0_5_2". IsHero is asked only after that, about the look just filled, so a refused
  // text can leave `look` changed.
  static bool Parse(std::string_view text, HeroLook& look) {
    return Plain::Parse(ReplaceAll(text, ":", "_"), look) && look.hero.IsHero();
  }
};

/// Hours, minutes and seconds, of which only the total counts.
struct HoursMinutesSeconds {
  // Dividing by Hours(1) or Minutes(1) gives a bare number, while the last remainder is still a
  // duration and needs count(). 3725 seconds become "1,2,5". Hours are not folded into days, so
  // 90000 seconds become "25,0,0".
  static std::string Print(Seconds span) {
    return fmt::format("{},{},{}", span / Hours(1), span % Hours(1) / Minutes(1),
                       (span % Minutes(1)).count());
  }
  static bool Parse(std::string_view text, Seconds& span) {
    FieldReader fields(text, ",");
    // The braces matter: an initializer list is evaluated from left to right, so the three reads
    // take hours, minutes and seconds in that order. As arguments of one function call their order
    // would be open.
    const std::array parts{fields.Int(), fields.Int(), fields.Int()};
    // The parts are simply added up, so "0,90,0" is read as 5400 seconds and is written back as
    // "1,30,0".
    return Assign(fields.Finish(Hours(parts[0]) + Minutes(parts[1]) + Seconds(parts[2])), span);
  }
};

/// "floor_fights" for every floor that has been fought on today.
struct PagodaAttempts {
  static std::string Print(std::span<const int> attempts) {
    Texts pairs;
    for (std::size_t floor = 0; floor < attempts.size(); ++floor) {
      // A floor that still has the full number is left out, and its index goes with it, which is
      // why each pair names its floor. If floors 3 and 7 hold 1 and 0, and neither is the full
      // number, the text is "3_1,7_0".
      if (attempts[floor] != kPagodaFloorAttempts)
        pairs.push_back(fmt::format("{}_{}", floor, attempts[floor]));
    }
    return Join(pairs, ",");
  }
  static bool Parse(std::string_view text, std::span<int> attempts) {
    // Floors missing from the text must end up with the full number, so all are reset before any
    // pair is read. This also means that a refused text has already changed the attempts.
    std::ranges::fill(attempts, kPagodaFloorAttempts);
    // Print gives an empty text when no floor differs from the full number, so this is a valid
    // state and not an error.
    if (text.empty()) return true;
    return std::ranges::all_of(Split(text, ","), [&](std::string_view pair) {
      FieldReader fields(pair, "_");
      // The range given to Int keeps the index inside the span. The index is used here before
      // Finish has judged the pair, so Int has to give a usable index even for bad text. If a
      // floor is named twice, the later pair is stored over the earlier one.
      int& floor = attempts[fields.Int(0, static_cast<int>(attempts.size()) - 1)];
      return Assign(fields.Finish(fields.Int()), floor);
    });
  }
};

/// A card that was never held has a spelling of its own.
struct CardEnd : Plain {
  // Only Print is replaced. Reading stays with Plain, so this fixed text has to remain one that
  // Plain can read as a date.
  static std::string Print(DateTime end) {
    return end == DateTime::Never() ? "2000-01-1 00:00:00" : end.ToString();
  }
};

/// A number that the loader works out anew, so that no stored text can be wrong.
struct Derived : Plain {
  // It hides the Parse of Plain and never refuses. Text that is not a number leaves `number` at
  // the value it had: with 3 in the record, "abc" keeps 3. Printing is still that of Plain.
  static bool Parse(std::string_view text, int& number) {
    number = ParseInt(text).value_or(number);
    return true;
  }
};

/// A date for each limited-gift page. The first two pages have none, and store a flag in its place.
template <std::size_t kPages>
Field GiftPageTimes(std::string tag, std::array<DateTime, kPages> R::*times, bool holdsDoneFlags) {
  // Taken from the size of LGPageDone, so the number of undated pages and the number of flags
  // cannot drift apart.
  constexpr std::size_t kUndated = std::tuple_size_v<decltype(R::LGPageDone)>;
  // Entries supplies the tag and the list shape; only print and parse are replaced below. Both
  // must keep one text for each page, so that an entry's position is still its page.
  Field field = Entries(std::move(tag), times);
  field.print = [=](const R& record) {
    // All dates are printed first, and then the texts of the undated pages are overwritten. The
    // list that does not hold the flags gets a plain false in those places, so it has the same
    // length.
    Texts texts = PrintEach(record.*times, Plain{});
    for (std::size_t page = 0; page < kUndated; ++page)
      texts[page] = Plain::Print(holdsDoneFlags && record.LGPageDone[page]);
    return texts;
  };
  // The size is tested first because first() and subspan() are undefined on a span that is too
  // short. Without the flags, the leading texts are ignored whatever they say. The flags are
  // stored before the dates are read, so a bad date can leave the record half changed.
  field.parse = [=](const Texts& texts, R& record) {
    return texts.size() == kPages &&
           (!holdsDoneFlags || ParseEach(std::span(texts).first(kUndated), record.LGPageDone, Plain{})) &&
           ParseEach(std::span(texts).subspan(kUndated), std::span(record.*times).subspan(kUndated), Plain{});
  };
  return field;
}

/// The soul shop is never without goods.
struct SoulShopGoods : Joined<> {
  SoulShopGoods() : Joined{"*"} {}
  // This hides the Parse of Joined in order to turn an empty text down before the base class sees
  // it. The separator "*" set in the constructor is used by the base class, so this Parse cannot
  // be static as those above are.
  bool Parse(std::string_view text, std::vector<PropId>& goods) const {
    return !text.empty() && Joined::Parse(text, goods);
  }
};

/// Nor is the ladder ever without rows.
struct LadderRows : Joined<> {
  // The comma is fixed here and does not come from the Joined base, so it has to stay the same as
  // the separator that the inherited Print puts between rows.
  static bool Parse(std::string_view text, auto& rows) { return ParseEach(Split(text, ","), rows, Plain{}); }
};

constexpr OrNone<OwnableHero> kHeroOrNone;
// A time that is not set is written as "0" and not as the default text of OrNone. The mineral
// times and the robbery's NowTime share this form.
constexpr OrNone<> kTimeOrZero{"0"};

// In each of these functions the position in the list is the save group and must follow the enum
// of the same name in save_groups.h. The leading number is the group in the record string, and it
// may repeat: NowAchNum, NowAchStage, BadgeGrade and AllLineup are save groups 2 to 5 but share
// record group 2, so RC is save group 6 and record group 3.
std::vector<Group> Main0() {
  return {
      {0,
       "MainIn",
       {Value("ServerNum", &R::ServerNum), Value("OwnID", &R::OwnID), Value("OwnName", &R::OwnName),
        Value("ResetTime", &R::ResetTime), Value("ResetTime2", &R::ResetTime2),
        Value("LastTimeL", &R::LastTimeL), Value("MainGrade", &R::MainGrade, Within(0, kTopPlayerLevel)),
        Value("MainEX", &R::MainEX), Value("VipGrade", &R::VipGrade, Within(0, kTopVip)),
        Value("VipEX", &R::VipEX), Value("MaxCombateValue2", &R::MaxCombateValue2),
        Value("Frame", &R::Frame, Within(0, kFrameCount - 1)), Value("HeadPor", &R::HeadPor, OwnableHero{}),
        Value("RoleFetters", &R::RoleFetters), Value("HaveRNum", &R::HaveRNum),
        Value("AllStarRN", &R::AllStarRN), Value("DecInfor", &R::DecInfor), Value("UpLoadN", &R::UpLoadN)}},
      {1,
       "HaveRole",
       {FlagList("HaveRole0", OfGroup(&R::HaveRole, 0)), FlagList("HaveRole1", OfGroup(&R::HaveRole, 1)),
        FlagList("HaveFrame", &R::HaveFrame), Value("SaveSkin", &R::SaveSkin, Listed<PendingSkin>{})}},
      OwnGroup(2, Entries("NowAchNum", &R::NowAchNum)),
      OwnGroup(2, Entries("NowAchStage", &R::NowAchStage)),
      OwnGroup(2, Entries("BadgeGrade", &R::BadgeGrade)),
      OwnGroup(2, Entries("AllLineup", &R::AllLineup)),
      {3,
       "RC",
       {Value("MaxDAd", &R::MaxDAd), Value("MaxHAd", &R::MaxHAd), FlagList("RC2Times", &R::RC2Times)}},
      {4, "BreeW", {Value("Grade", &R::BreeWGrade), Value("NextCV", &R::BreeWNextCV)}},
  };
}

// Tags and members do not always agree: VipReward0 and VipReward1 hold the members VipReward1 and
// VipReward2. NowBuyNum and MaxBuyNum are not stored as lists; EntryOf gives each of their two
// entries a tag of its own.
std::vector<Group> Main1() {
  return {
      {0, "VipReward", {FlagList("VipReward0", &R::VipReward1), FlagList("VipReward1", &R::VipReward2)}},
      {1,
       "CeleStial",
       {Value("Grade", &R::CeleStialGrade), Value("Skill", &R::CeleStialSkill),
        Value("CSSkillGN", &R::CSSkillGN), Entries("Secret", &R::CeleStialSecret)}},
      {2,
       "MainTask",
       {Value("Level", &R::MainTaskLevel), FlagList("State", &R::MainTaskState),
        Entries("MainTaskNum", &R::MainTaskNum)}},
      {3,
       "Union",
       {Value("IsHaveUnion", &R::IsHaveUnion), Value("IsWish", &R::IsWish),
        Value("WishRole", &R::WishRole, kHeroOrNone), FlagList("Consecration", &R::Consecration),
        Value("UnBossChallengeNum", &R::UnBossChallengeNum), Entries("StarGrade", &R::StarGrade),
        Entries("TaskNum", &R::UnionTask), Entries("TaskState", &R::UnionTaskState),
        Value("UnionBossState", &R::UnionBossState, Within(0, 5)),
        Value("UnionBossBlood", &R::UnionBossBlood)}},
      {4,
       "NowBuyNum",
       {Value("NowBuy0", EntryOf(&R::NowBuyNum, 0)), Value("NowBuy1", EntryOf(&R::NowBuyNum, 1)),
        Value("MaxBuy0", EntryOf(&R::MaxBuyNum, 0)), Value("MaxBuy1", EntryOf(&R::MaxBuyNum, 1))}},
  };
}

// Six save groups make three record groups: ArtifactRole and ArtifactGrade share number 1, and the
// last three share number 2. In those three each entry is a list in itself, joined by "*" or "_",
// so a path with a NO tag changes such an inner list as a whole.
std::vector<Group> Main2() {
  return {
      {0, "ArtifactEn", {Value("Type", &R::ArtifactEnchantingType), Value("Num", &R::ArtifactEnchantingNum)}},
      OwnGroup(1, Entries("ArtifactRole", &R::ArtifactRole, kHeroOrNone)),
      OwnGroup(1, Entries("ArtifactGrade", &R::ArtifactGrade)),
      OwnGroup(2, Entries("ArtifactEnAttri", &R::ArtifactEnchanting, Joined<OrNone<>>{"*"})),
      OwnGroup(2, Entries("ArtifactEnLock", &R::ArtifactEnchantingLock, Joined{"_"})),
      OwnGroup(2, Entries("ArtifactGemstone", &R::ArtifactGemstone, Joined{"_"})),
  };
}

// The empty group keeps the place of WeeklyPK, so that WorldB stays save group 4 and Mineral 5, as
// in the enum. It has no fields and adds nothing to the record string, where WorldB directly
// follows PK as number 3. Removing it would shift the save groups after it.
std::vector<Group> Main3() {
  return {
      {0,
       "HangUp",
       {Value("StartT", &R::HangUpStart), Value("EndT", &R::HangUpEnd), Value("HangUpNow", &R::HangUpNow),
        Value("HangUpFree", &R::HangUpFree), Value("HangUpPurch", &R::HangUpPurch),
        Value("HangUpIsEQ", &R::HangUpIsEQ), NumberList("HangUpOther", &R::HangUpOther)}},
      {1,
       "Adven",
       {Value("Checkpoint", &R::AdvenCheckpoint), Value("AdvenSpeed", &R::AdvenSpeed),
        Value("IsSkip", &R::IsSkip), NumberList("AdEXAdd", &R::AdventureEXAdd)}},
      {2,
       "PK",
       {Value("PKMaxRanking", &R::PKMaxRanking), Value("PKNowRanking", &R::PKNowRanking),
        Value("PKNowBuyNum", &R::PKNowBuyNum), Value("PKOldBuyNum", &R::PKOldBuyNum),
        Value("PKpkNum", &R::PKpkNum), Value("PKWinNum", &R::PKWinNum),
        FlagList("PKAddReceive", &R::PKAddReceive), Value("PKPlayer", &R::PKPlayer, LadderRows{})}},
      {},  // the weekly duel
      {3,
       "WorldB",
       {Value("WBChallNum", &R::WBChallNum), Value("WBOwnInjury", &R::WBOwnInjury),
        FlagList("WorldBossAdd", &R::WorldBossAdd)}},
      {4,
       "Mineral",
       {Value("Chall", &R::MineralChall), Value("MineralTime", &R::MineralTime, HoursMinutesSeconds{}),
        Value("MineralSTime", &R::MineralSTime, kTimeOrZero),
        Value("MineralETime", &R::MineralOwnTime, kTimeOrZero)}},
  };
}

// Of ShopType only the entry at kSoulShopPage is stored, as a single value, so its path ends at
// "MainCont4/ShopType" without a NO tag. WelfareContent may grow: SetMainValue accepts the entry
// just past its end.
std::vector<Group> Main4() {
  return {
      OwnGroup(0, Entries("Shop", &R::ShopNum, Joined{"_"})),
      OwnGroup(0, Value("ShopType", EntryOf(&R::ShopType, kSoulShopPage), SoulShopGoods())),
      OwnGroup(0, Entries("CallNum", &R::CallPNum)),
      {1,
       "DayTask",
       {Value("DTComNum", &R::DTComNum), FlagList("DayTaskState", &R::DayTaskState),
        FlagList("DTTreasureState", &R::DTTreasureState), Entries("DayTaskNum", &R::DayTaskNum)}},
      {2,
       "Welfare",
       {Value("Grade", &R::WelfareGrade, Within(0, 4)), Value("Complete", &R::WelfareComplete),
        GrowingEntries("WelfareContent", &R::WelfareContent)}},
  };
}

std::vector<Group> Main5() {
  Field castleCells = Entries("CastleProp", &R::CastleProp);
  // In the record string an unset castle is written as an empty text, and an empty text read back
  // leaves CastleProp as it was. The test looks at the first entry alone, so that entry speaks for
  // the whole list. The flag has to be set before the field is copied into its group below.
  castleCells.omittedWhenUnset = true;
  return {
      {0,
       "TTS",
       {Value("TTSFreeNum", &R::TTSFreeNum), Value("TTSResetNum", &R::TTSResetNum),
        Value("TTSChallCheck", &R::TTSChallCheck), Value("TTSSweepCheck", &R::TTSSweepCheck),
        Value("TTSMaxSweep", &R::TTSMaxSweep)}},
      {1,
       "Chase",
       {Value("ChaseNowNum", &R::ChaseNowNum), Value("ChaseUpperNum", &R::ChaseUpperNum),
        Value("Integral", &R::AllChaseintegral), Value("ChaseRefresh", &R::ChaseRefresh),
        FlagList("AddRChase", &R::AddRChase), GrowingEntries("ChaseInfor", &R::ChaseInfor),
        NumberList("ChaseR0", &R::ChaseR0)}},
      {2,
       "Pagoda",
       {Value("PgdCheck", &R::PgdCheck), Value("AllPgdChallNum", &R::AllPgdChallNum),
        Value("PgdChallNum", &R::PgdChallNum, PagodaAttempts{})}},
      {3, "Exper", {Entries("Checkpoint", &R::ExperCheckpoint), Entries("ChallNum", &R::ExperChallNum)}},
      {4, "Cave", {Value("CaveCheck1", &R::CaveCheck1), Value("CaveCheck2", &R::CaveCheck2)}},
      {5,
       "Robbery",
       {Entries("NowTime", &R::RobberyNowTime, kTimeOrZero), Entries("SwitchT", &R::RobberySwitchT),
        Entries("Role", &R::RobberyRole, kHeroOrNone)}},
      {6,
       "Castle",
       {Value("Checkpoint", &R::CastleCheckpoint), Value("Reward10", &R::Castle10Reward),
        Value("ChallNum", &R::CastleChallNum), Value("UpperLimit", &R::CastleUpperLimit),
        Value("NowMonster", &R::CastleNowMonster), Value("MaxMonster", &R::CastleMaxMonster),
        Value("NowTreasure", &R::CastleNowTreasure), Value("MaxTreasure", &R::CastleMaxTreasure),
        castleCells}},
      {7,
       "Awaken",
       {FlagList("Suppress0", OfGroup(&R::AwakenSuppress, 0)),
        FlagList("Suppress1", OfGroup(&R::AwakenSuppress, 1)),
        FlagList("Complete0", OfGroup(&R::AwakenComplete, 0)),
        FlagList("Complete1", OfGroup(&R::AwakenComplete, 1))}},
  };
}

std::vector<Group> Main6() {
  Field fundPages = Entries("GFPReceive", &R::GFPReceive, Positions{});
  // PrintField and ParseField join and split the entries of this list with "-" in the record
  // string, in place of the default separator. The form of one entry comes from Positions.
  fundPages.listSeparator = "-";
  // A card's end can be stored in three ways: "0" when it is not set, the fixed text of CardEnd
  // when it is Never, and otherwise the date. The upper limits for hero numbers are one below the
  // group's size, since the numbers start at 0.
  return {
      {0,
       "GFund",
       {fundPages, Value("GFP2LandDays", &R::GFP2LandDays), Value("GFPClose", &R::GFPClose),
        Value("GFPAd", &R::GFPAd)}},
      {1,
       "PrivilegeCard",
       {Entries("PCardBuy145", &R::PCardBuy145),
        Entries("PCardEndTime23", &R::PCardEndTime23, OrNone<CardEnd>{"0"}),
        Entries("PCardReceive23", &R::PCardReceive23), NumberList("PCardAd", &R::PCardAd2)}},
      {2,
       "LuckyDraw",
       {Value("StartTime", &R::LuckyDrawStartTime), Value("EndTime", &R::LuckyDrawEndTime),
        Value("LuckyDAR", &R::LuckyDAR), Value("LuckyDRN", &R::LuckyDRN, Within(0, RoleNum[1] - 1)),
        Value("LuckyDReward", &R::LuckyDReward)}},
      {3,
       "Roulette",
       {Value("StartTime", &R::RouletteStartTime), Value("EndTime", &R::RouletteEndTime),
        Value("AllTime", &R::RouletteAllTime), Value("NowTime", &R::RouletteNowTime),
        FlagList("Receive0", &R::RouletteReceive0), FlagList("Receive1", &R::RouletteReceive1),
        Value("RouletAR", &R::RouletAR)}},
      {4,
       "HalfMonthGift",
       {Value("StartTime", &R::HMGStartTime), Value("EndTime", &R::HMGEndTime),
        Value("GLandDays", &R::HMGLandDays), FlagList("HMGDaysReceive", &R::HMGDaysReceive),
        FlagList("HMGAdditional", &R::HMGAdditional), Value("HMGAd", &R::HMGAd),
        Value("HMGRN", &R::HMGRN, Within(0, RoleNum[0] - 1))}},
      {5,
       "TaskDis",
       {Value("StartTime", &R::TaskDisStartTime), Value("EndTime", &R::TaskDisEndTime),
        Value("TaskDisNum", &R::TaskDisNum), FlagList("Receive", &R::TaskDisReceive),
        FlagList("Additional", &R::TaskDisAdditional), Value("TaskDAd", &R::TaskDAd),
        Value("TaskDRN", &R::TaskDRN, Within(0, 2))}},
      {6, "SlotM", {Value("SlotMStart", &R::SlotMStart), Value("SlotMEnd", &R::SlotMEnd)}},
      {7,
       "LotteryD",
       {Value("StartTime", &R::LotteryStart), Value("EndTime", &R::LotteryEnd),
        Value("LotteryNum", &R::LotteryNum), Value("LotteryOwn", &R::LotteryOwn),
        Value("LotteryRN", &R::LotteryRN)}},
      {8, "ExGift", {Value("BuyNum", &R::ExGiftBuyNum), Value("ExGiftMaxAd", &R::ExGiftAdNum)}},
      {9, "FirstM", {Value("FirstMIsOpen", &R::FirstMIsOpen), FlagList("FirstMoney", &R::FirstMoney)}},
  };
}

std::vector<Group> Main7() {
  // Pages 6 and 7 share this form so that both are spelt alike. Each is a Value, so its whole text
  // is replaced at once and its path takes no NO tag.
  const Positions soldOut{.listed = false};
  // Only StartTime is given true, so LGPageDone is stored in that list alone and EndTime cannot
  // overwrite it when it is read. SRDays uses Derived, so its text can never make the group
  // unreadable.
  return {
      {0,
       "LimitedGift",
       {GiftPageTimes("StartTime", &R::LGStartTime, true), GiftPageTimes("EndTime", &R::LGEndTime, false),
        FlagList("Page0Receive", &R::LGPage0Receive), Value("Page1LandDays", &R::LGPage1LandDays),
        FlagList("Page1Receive", &R::LGPage1Receive), Entries("Page2BuyNum", &R::LGPage2BuyNum),
        Entries("Page3BuyNum", &R::LGPage3BuyNum), FlagList("Page4Receive", &R::LGPage4Receive),
        FlagList("Page5Receive", &R::LGPage5Receive), Value("Page6BuyNum", &R::LGPage6BuyNum, soldOut),
        Value("Page7BuyNum", &R::LGPage7BuyNum, soldOut)}},
      {1,
       "SevenRanking",
       {Value("StartTime", &R::SRStartTime), Value("EndTime", &R::SREndTime),
        NumberList("SROwnN", &R::SROwnN), Value("SRDays", &R::SRDays, Derived{}),
        FlagList("SRReward", &R::SRReward)}},
      {2,
       "EightDay",
       {Value("EDAIsOpen", &R::EDAIsOpen), Value("StartTime", &R::EDAStartTime),
        Value("EndTime", &R::EDAEndTime), Value("P1LangDays", &R::EDAP1LangDays),
        FlagList("P1Receive", &R::EDAP1Receive), Entries("P2Num", &R::EDAP2Num),
        Value("P2Num2", &R::EDAP2Num2), FlagList("P3Receive", &R::EDAP3Receive),
        Entries("P4BuyNum", &R::EDAP4BuyNum), Entries("P5Complete", &R::EDAP5Complete),
        FlagList("P5Receive", &R::EDAP5Receive), Entries("P6BuyNum", &R::EDAP6BuyNum),
        Entries("P8Data", &R::EDAP8Data), Value("EDControlT", &R::EDControlT)}},
  };
}

}  // namespace

std::vector<FileSchema> MainFileSchemas() {
  std::vector<FileSchema> files;
  // The order of this list gives the files their numbers.
  for (const auto groups : {Main0, Main1, Main2, Main3, Main4, Main5, Main6, Main7}) {
    // files.size() is read before the new schema is added, so the first name is MainCont0.xml and
    // the last MainCont7.xml. The root tag is the same in all of them, whatever the number of the
    // file.
    files.push_back({.fileName = fmt::format("MainCont{}.xml", files.size()),
                     .rootTag = "MainFile1",
                     .rootName = "Main",
                     .groups = groups(),
                     .mayLackGroups = true});
  }
  return files;
}

}  // namespace veyloran::save
