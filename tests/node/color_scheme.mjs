// Compares the colour schemes our toolkit derives from seed colours with the reference
// implementation of the published method (@material/material-color-utilities): the light and dark
// tonal-spot schemes at standard contrast, every role, every channel.
//
// Our side comes from the kivo_scheme_dump program in $KIVO_BUILD_DIR (default "build").
// Exit code 0 when everything matches, 1 on any difference, 2 when something is missing.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { register } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The package's ES modules import each other without file extensions; node 20's resolver wants
// them. Retry any extension-less relative import with ".js".
const resolveHook = `
export async function resolve(specifier, context, next) {
  try {
    return await next(specifier, context);
  } catch (error) {
    if (/^\\.{1,2}\\//.test(specifier) && !/\\.[cm]?js$/.test(specifier)) {
      return next(specifier + '.js', context);
    }
    throw error;
  }
}`;
register('data:text/javascript,' + encodeURIComponent(resolveHook));

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildDir = path.resolve(root, process.env.KIVO_BUILD_DIR || 'build');
const dump = path.join(buildDir, 'tests', 'ui', 'material', 'scheme_dump', 'kivo_scheme_dump');
if (!existsSync(dump)) {
  console.error(`color_scheme: ${dump} not found; build the target kivo_scheme_dump first`);
  process.exit(2);
}

const mcu = await import('@material/material-color-utilities');
const { Hct, SchemeTonalSpot, MaterialDynamicColors: M } = mcu;

// Our role keys and the reference's names for them.
const roles = {
  primary: M.primary, on_primary: M.onPrimary,
  primary_container: M.primaryContainer, on_primary_container: M.onPrimaryContainer,
  primary_fixed: M.primaryFixed, primary_fixed_dim: M.primaryFixedDim,
  on_primary_fixed: M.onPrimaryFixed, on_primary_fixed_variant: M.onPrimaryFixedVariant,
  secondary: M.secondary, on_secondary: M.onSecondary,
  secondary_container: M.secondaryContainer, on_secondary_container: M.onSecondaryContainer,
  secondary_fixed: M.secondaryFixed, secondary_fixed_dim: M.secondaryFixedDim,
  on_secondary_fixed: M.onSecondaryFixed, on_secondary_fixed_variant: M.onSecondaryFixedVariant,
  tertiary: M.tertiary, on_tertiary: M.onTertiary,
  tertiary_container: M.tertiaryContainer, on_tertiary_container: M.onTertiaryContainer,
  tertiary_fixed: M.tertiaryFixed, tertiary_fixed_dim: M.tertiaryFixedDim,
  on_tertiary_fixed: M.onTertiaryFixed, on_tertiary_fixed_variant: M.onTertiaryFixedVariant,
  error: M.error, on_error: M.onError, error_container: M.errorContainer, on_error_container: M.onErrorContainer,
  surface: M.surface, on_surface: M.onSurface, surface_dim: M.surfaceDim, surface_bright: M.surfaceBright,
  surface_container_lowest: M.surfaceContainerLowest, surface_container_low: M.surfaceContainerLow,
  surface_container: M.surfaceContainer, surface_container_high: M.surfaceContainerHigh,
  surface_container_highest: M.surfaceContainerHighest, on_surface_variant: M.onSurfaceVariant,
  outline: M.outline, outline_variant: M.outlineVariant, shadow: M.shadow, scrim: M.scrim,
  inverse_surface: M.inverseSurface, on_inverse_surface: M.inverseOnSurface,
  inverse_primary: M.inversePrimary, surface_tint: M.surfaceTint,
};

// Seeds: greys, pure primaries and secondaries, near-black and near-white, the Material swatch
// colours, hues around the circle at low chroma, and random colours from a fixed generator.
const seeds = [
  '#000000', '#010101', '#000001', '#0A0A0A', '#111111', '#333333', '#7F7F7F', '#808080', '#9E9E9E',
  '#CCCCCC', '#F5F5F5', '#FAFAFA', '#FEFEFE', '#FFFFFF', '#FFFFFE',
  '#FF0000', '#00FF00', '#0000FF', '#FFFF00', '#00FFFF', '#FF00FF',
  '#2196F3', '#F44336', '#E91E63', '#9C27B0', '#673AB7', '#3F51B5', '#03A9F4', '#00BCD4', '#009688',
  '#4CAF50', '#8BC34A', '#CDDC39', '#FFEB3B', '#FFC107', '#FF9800', '#FF5722', '#795548', '#607D8B',
  '#6750A4', '#B3261E', '#7D5260', '#102030', '#FFF8E1', '#1A0000', '#001A00', '#00001A', '#FFEEEE',
];
for (let h = 0; h < 360; h += 30) seeds.push(hex(Hct.from(h, 12, 55).toInt()));
let state = 0x2545f491;
const nextRandom = () => {
  state ^= state << 13; state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5; state >>>= 0;
  return state;
};
for (let i = 0; i < 40; i++) seeds.push(hex(nextRandom() & 0xffffff));

function hex(argb) {
  return '#' + ((argb >>> 0) & 0xffffff).toString(16).padStart(6, '0').toUpperCase();
}
function hex8(argb) {
  return '#' + (argb >>> 0).toString(16).padStart(8, '0').toUpperCase();
}

const uniqueSeeds = [...new Set(seeds)];
const ours = JSON.parse(execFileSync(dump, uniqueSeeds, { encoding: 'utf8', maxBuffer: 64 << 20 }));

let compared = 0;
const mismatches = [];
const perRole = new Map();
for (const seed of uniqueSeeds) {
  const source = Hct.fromInt(parseInt(seed.slice(1), 16) | 0xff000000);
  for (const brightness of ['light', 'dark']) {
    const scheme = new SchemeTonalSpot(source, brightness === 'dark', 0.0);
    const mine = ours[seed]?.[brightness];
    if (!mine) {
      mismatches.push(`${seed} ${brightness}: missing from our output`);
      continue;
    }
    const ourRoles = Object.keys(mine).sort();
    const expectedRoles = Object.keys(roles).sort();
    if (ourRoles.join() !== expectedRoles.join()) {
      mismatches.push(`${seed} ${brightness}: role set differs: ${ourRoles.join(',')}`);
    }
    for (const [key, color] of Object.entries(roles)) {
      const expected = hex8(color.getArgb(scheme));
      compared++;
      if (mine[key] !== expected) {
        mismatches.push(`${seed} ${brightness} ${key}: ours ${mine[key]}, reference ${expected}`);
        perRole.set(key, (perRole.get(key) || 0) + 1);
      }
    }
  }
}

const roleCount = Object.keys(roles).length;
console.log(`color_scheme: ${uniqueSeeds.length} seeds x 2 brightnesses x ${roleCount} roles = ${compared} colours compared`);
if (mismatches.length) {
  console.log(`color_scheme: ${mismatches.length} differ`);
  for (const line of mismatches.slice(0, 40)) console.log('  ' + line);
  for (const [key, n] of perRole) console.log(`  role ${key}: ${n} differences`);
  process.exit(1);
}
console.log('color_scheme: every role of every seed matches the reference exactly');
